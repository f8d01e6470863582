// A developer's aid: every dealt card of the play range shows a picture that tells its face.
// No command of the game calls it.
#include <algorithm>

#include "app/mGlobals.h"
#include "board/wMain.h"
#include "deal/GameRules.h"
#include "framework/run/Runtime.h"

namespace {

// Things beyond "Z" all share "Z".
fw::Picture MarkerFor(const deal::CardSet& cardSet, int faceIndex) {
    if (cardSet.revealMarker == deal::RevealMarker::OwnPicture) return cardSet.faces[faceIndex].picture();
    const auto letters = deal::kAlphabet.faces;
    return letters[std::min<std::size_t>(faceIndex, letters.size() - 1)].picture();
}

void RevealFaces(wMain& board, const deal::CardSet& cardSet) {
    const deal::GameRules rules = deal::RulesFor(mGlobals::sSkill);
    if (deal::CardSetNamed(mGlobals::sMode) != &cardSet) return;
    for (std::int32_t slot = rules.firstSlot; slot <= rules.lastSlot; ++slot) {
        if (const auto face = faces::FaceIndexOf(cardSet.faces, board.sCardFace[slot]))
            board.cvCard(slot).SetBackdrop(MarkerFor(cardSet, *face));
        fw::RuntimeBackgroundTask();
    }
}

}  // namespace

void wMain::mTestNumberFaces() { RevealFaces(*this, deal::kNumbers); }
void wMain::mTestAlphabetFaces() { RevealFaces(*this, deal::kAlphabet); }
void wMain::mTestAnimalsFaces() { RevealFaces(*this, deal::kAnimals); }
void wMain::mTestThingsFaces() { RevealFaces(*this, deal::kThings); }
