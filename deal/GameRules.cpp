#include "deal/GameRules.h"

#include "assets/Resources.h"

namespace deal {

GameRules RulesFor(std::string_view skill) {
    if (skill == "easy") return {4, 11, 4};
    if (skill == "hard") return {0, 15, 8};
    return {};
}

std::optional<fw::Picture> CardBack(std::string_view cardSet) {
    if (cardSet == "numbers") return pNumberBack();
    if (cardSet == "alphabet") return pAlphabetBack();
    if (cardSet == "animals") return pAnimalsBack();
    if (cardSet == "things") return pThingsBack();
    return std::nullopt;
}

}  // namespace deal
