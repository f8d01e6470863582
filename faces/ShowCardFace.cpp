// A turned card shows its face and says its name.
#include "app/mGlobals.h"
#include "board/BoardDesign.h"
#include "board/wMain.h"
#include "deal/GameRules.h"
#include "framework/audio/Sound.h"

namespace {

enum class Turn { First, Second };

// Only the second card of a turn says the letter L as ",el".
std::string WordFor(const faces::Face& face, Turn turn) {
    if (turn == Turn::Second && face.picture == pL) return ",el";
    return face.word;
}

void ShowFace(wMain& board, std::int32_t slot, const std::string& faceValue, Turn turn) {
    if (slot < 0 || slot >= board_design::kCardCount) return;  // no card there: nothing to show or say
    fw::Canvas& card = board.cvCard(slot);
    if (const faces::Face* face = deal::FaceOf(mGlobals::sMode, faceValue)) {
        card.SetBackdrop(face->picture());
        fw::Speak(WordFor(*face, turn), false);
    }
    card.Refresh(true);
}

}  // namespace

void wMain::mShowCardFace1(std::int32_t index) { ShowFace(*this, index, sFirstCardFaceValue, Turn::First); }
void wMain::mShowCardFace2(std::int32_t index) { ShowFace(*this, index, sSecondCardFaceValue, Turn::Second); }
