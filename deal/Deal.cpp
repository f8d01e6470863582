// A fresh random deal: as many distinct faces as the game has pairs, each laid on two free slots
// of the play range.
#include <algorithm>

#include "app/mGlobals.h"
#include "board/wMain.h"
#include "deal/GameRules.h"
#include "framework/run/Runtime.h"
#include "framework/run/System.h"

namespace {

// Draws slots of the play range until one is free, and lays the face there.
void PlaceFace(std::array<std::string, 16>& slots, const std::string& faceValue, const fw::Random& random,
               const deal::GameRules& rules) {
    for (;;) {
        std::string& slot = slots[random.InRange(rules.firstSlot, rules.lastSlot)];
        fw::RuntimeBackgroundTask();
        if (slot == deal::kEmptySlot) {
            slot = faceValue;
            return;
        }
    }
}

}  // namespace

void wMain::mSetCardsForNumbers() { mDealCards(bNumberCardSelected, deal::kNumbers); }
void wMain::mSetCardsForAlphabet() { mDealCards(bAlphabetCardSelected, deal::kAlphabet); }
void wMain::mSetCardsForThings() { mDealCards(bThingsCardSelected, deal::kThings); }
// The animals selection is longer than the set; its extra entries are never dealt.
void wMain::mSetCardsForAnimals() { mDealCards(bAnimalsCardSelected, deal::kAnimals); }

void wMain::mDealCards(std::span<bool> selected, const deal::CardSet& cardSet) {
    const auto faceCount = static_cast<std::int32_t>(cardSet.faces.size());
    const std::span<bool> faces = selected.first(faceCount);
    for (bool& chosen : faces) {
        chosen = false;
        fw::RuntimeBackgroundTask();
    }
    for (std::string& slot : sCardFace) {
        slot = deal::kEmptySlot;
        fw::RuntimeBackgroundTask();
    }
    const fw::Random random;
    const deal::GameRules rules = deal::RulesFor(mGlobals::sSkill);
    while (std::ranges::count(faces, true) < rules.pairsPerGame) {
        faces[random.InRange(0, faceCount - 1)] = true;
        fw::RuntimeBackgroundTask();
    }
    for (std::int32_t face = 0; face < faceCount; ++face) {
        if (faces[face]) {
            PlaceFace(sCardFace, fw::Str(face), random, rules);
            PlaceFace(sCardFace, fw::Str(face), random, rules);
        }
        fw::RuntimeBackgroundTask();
    }
}
