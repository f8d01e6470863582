#pragma once
// What the difficulty and the card set fix for a whole game: the slots in play, the pairs to
// find and the picture on a face-down card.
#include <optional>
#include <string_view>

#include "framework/Picture.h"

namespace deal {

// Both ends of the play range are included.
struct GameRules {
    int firstSlot = 0;
    int lastSlot = 0;
    int pairsPerGame = 0;
};

// "easy" plays slots 4..11 with 4 pairs, "hard" all 16 slots with 8; any other text plays
// slot 0 alone with no pairs, so nothing is dealt.
GameRules RulesFor(std::string_view skill);

// The card set's back, or nothing for a name that is no card set.
std::optional<fw::Picture> CardBack(std::string_view cardSet);

// The empty-slot marker of the deal.
inline constexpr std::string_view kEmptySlot = "<null/>";

}  // namespace deal
