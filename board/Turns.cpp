// A turn: two cards face up, then after the compare delay a found pair leaves the board or a miss
// turns face down.
#include "app/mGlobals.h"
#include "board/Chime.h"
#include "board/wMain.h"
#include "deal/GameRules.h"
#include "framework/run/System.h"

namespace {

// Example: on hard, guess 3 gets 850 ms and every guess from 20 on gets 400; easy's one entry
// gives 1500 at every guess.
int CompareDelayMs(std::int32_t guesses) {
    return deal::ByGuesses(deal::DifficultyOrHard(mGlobals::sSkill).compareDelayMs, guesses);
}

}  // namespace

bool wMain::cvCard_MouseDown(fw::Canvas&, std::int32_t, std::int32_t) { return true; }

void wMain::cvCard_MouseUp(fw::Canvas& card, std::int32_t, std::int32_t) {
    const std::int32_t slot = card.Index();
    // A first card turns only when no turn is open, and a second only when one card is up and the
    // click is on a different slot; clicks during the compare delay, with both flags set, do
    // nothing.
    if (!bFirstCardClicked && !bSecondCardClicked)
        mTurnFirstCard(slot);
    else if (bFirstCardClicked && !bSecondCardClicked && slot != iArrayValueOfFirstCard)
        mTurnSecondCard(slot);
}

// Cards have no hover art; the board keeps one cursor.
void wMain::cvCard_MouseEnter(fw::Canvas&) {}
void wMain::cvCard_MouseExit(fw::Canvas&) {}

void wMain::mTurnFirstCard(std::int32_t slot) {
    bFirstCardClicked = true;
    sFirstCardFaceValue = sCardFace[slot];
    mShowCardFace1(slot);
    // Kept so that the compare action can find this card again.
    iArrayValueOfFirstCard = slot;
    PlayChime();
}

void wMain::mTurnSecondCard(std::int32_t slot) {
    bSecondCardClicked = true;
    sSecondCardFaceValue = sCardFace[slot];
    mShowCardFace2(slot);
    iArrayValueOfSecondCard = slot;
    // The guess counts as soon as the second card is up, so both the compare delay and the points
    // read a count that includes this guess.
    ++iNumOfGuesses;
    mShowGuesses();
    PlayChime();
    mCompareCardsForMatch();
}

void wMain::mShowGuesses() {
    // Four digits no longer fit at the label's usual size.
    if (iNumOfGuesses > 999) stGuesses().SetTextSize(24);
    stGuesses().SetText(fw::Str(iNumOfGuesses));
    stGuesses().Refresh(true);
}

void wMain::mCompareCardsForMatch() {
    // Both cards stay face up until the single-mode timer fires; its action also turns it off.
    tmrCompare().SetPeriod(CompareDelayMs(iNumOfGuesses));
    tmrCompare().SetMode(fw::Timer::kModeSingle);
}

void wMain::tmrCompare_Action(fw::Timer& timer) {
    fw::Canvas& first = cvCard(iArrayValueOfFirstCard);
    fw::Canvas& second = cvCard(iArrayValueOfSecondCard);
    // The deal writes the same face value on both cards of a pair, so equal strings mean a match.
    if (sFirstCardFaceValue == sSecondCardFaceValue) {
        for (fw::Canvas* card : {&first, &second}) {
            card->SetVisible(false);
            card->SetEnabled(false);
        }
        mAdjustScore();
    } else if (const deal::CardSet* cardSet = deal::CardSetNamed(mGlobals::sMode)) {
        // An unknown card set leaves both faces showing.
        first.SetBackdrop(cardSet->back());
        second.SetBackdrop(cardSet->back());
    }
    first.Refresh(true);
    second.Refresh(true);
    // Otherwise the click flags clear, so the next click turns a new first card.
    if (mAllPairsFound())
        mEndGame();
    else
        mResetTurn();
    timer.SetMode(fw::Timer::kModeOff);
}

void wMain::mResetTurn() {
    bFirstCardClicked = false;
    bSecondCardClicked = false;
    // The two placeholders differ from each other, so two cleared values never compare as a pair.
    sFirstCardFaceValue = "</null1>";
    sSecondCardFaceValue = "</null2>";
}

bool wMain::mAllPairsFound() const {
    const deal::GameRules rules = deal::RulesFor(mGlobals::sSkill);
    // Example: easy ends at the 4th match and hard at the 8th; under an unknown difficulty,
    // pairsPerGame is 0 and the game never counts as won.
    return rules.pairsPerGame > 0 && iNumOfMatches >= rules.pairsPerGame;
}
