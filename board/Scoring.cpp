// A found pair is announced and scored: the earlier in the game, the more points.
#include "app/mGlobals.h"
#include "board/wMain.h"
#include "deal/GameRules.h"
#include "framework/audio/Sound.h"
#include "framework/run/System.h"

namespace {

int PointsFor(std::int32_t guesses) {
    return deal::ByGuesses(deal::DifficultyOrHard(mGlobals::sSkill).pointsByGuesses, guesses);
}

}  // namespace

void wMain::mAdjustScore() {
    // Spoken whatever the sound-effects switch says.
    fw::Speak("It's a match!", false);
    mGlobals::iScore += PointsFor(iNumOfGuesses);
    ++iNumOfMatches;
    stScore().SetText(fw::Str(mGlobals::iScore));
    stScore().Refresh(true);
    if (mAllPairsFound()) mEndGame();
}
