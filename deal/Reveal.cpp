// A developer's aid: every dealt card of the play range shows a picture that tells its face.
// No command of the game calls it.
#include <algorithm>

#include "app/mGlobals.h"
#include "board/wMain.h"
#include "deal/GameRules.h"
#include "faces/FaceTable.h"
#include "framework/Runtime.h"

namespace {

enum class Marker { OwnPicture, Letter };

// Animals and things have no short picture of their own, so a face shows the letter of its index;
// things beyond "Z" all share "Z".
fw::Picture MarkerFor(std::string_view cardSet, int faceIndex, Marker marker) {
    if (marker == Marker::OwnPicture) return faces::FacesOf(cardSet)[faceIndex].picture();
    const auto letters = faces::FacesOf("alphabet");
    return letters[std::min<std::size_t>(faceIndex, letters.size() - 1)].picture();
}

void RevealFaces(wMain& board, std::string_view cardSet, Marker marker) {
    const deal::GameRules rules = deal::RulesFor(mGlobals::sSkill);
    if (mGlobals::sMode != cardSet) return;
    for (std::int32_t slot = rules.firstSlot; slot <= rules.lastSlot; ++slot) {
        if (const auto face = faces::FaceIndexOf(cardSet, board.sCardFace[slot]))
            board.cvCard(slot).SetBackdrop(MarkerFor(cardSet, *face, marker));
        fw::RuntimeBackgroundTask();
    }
}

}  // namespace

void wMain::mTestNumberFaces() { RevealFaces(*this, "numbers", Marker::OwnPicture); }
void wMain::mTestAlphabetFaces() { RevealFaces(*this, "alphabet", Marker::OwnPicture); }
void wMain::mTestAnimalsFaces() { RevealFaces(*this, "animals", Marker::Letter); }
void wMain::mTestThingsFaces() { RevealFaces(*this, "things", Marker::Letter); }
