/*
 * Looks up card-set and difficulty rows by name in the tables of GameRules.h, with a fallback for
 * a name that matches no row: null, the hard row or default rules.
 */
#include "deal/GameRules.h"

namespace deal {
namespace {

template <typename Row, std::size_t count>
const Row* RowNamed(const std::array<const Row*, count>& rows, std::string_view name) {
    // The projection compares the name with each row's name member; the first match wins.
    const auto found = std::ranges::find(rows, name, &Row::name);
    return found == rows.end() ? nullptr : *found;
}

}  // namespace

const CardSet* CardSetNamed(std::string_view name) { return RowNamed(kCardSets, name); }
const Difficulty* DifficultyNamed(std::string_view name) { return RowNamed(kDifficulties, name); }

const Difficulty& DifficultyOrHard(std::string_view name) {
    const Difficulty* difficulty = DifficultyNamed(name);
    return difficulty ? *difficulty : kHard;
}

const faces::Face* FaceOf(std::string_view cardSet, std::string_view faceValue) {
    const CardSet* set = CardSetNamed(cardSet);
    if (!set) return nullptr;
    const auto index = faces::FaceIndexOf(set->faces, faceValue);
    // A face value that no face of the set names gives null.
    return index ? &set->faces[*index] : nullptr;
}

GameRules RulesFor(std::string_view skill) {
    const Difficulty* difficulty = DifficultyNamed(skill);
    // The default rules lay out slots 0 to 0 with zero pairs.
    return difficulty ? difficulty->rules : GameRules{};
}

}  // namespace deal
