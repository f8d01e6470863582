// The board's tune: the one of the game's difficulty, started by the music timer on request.
#include "app/mGlobals.h"
#include "board/MusicFile.h"
#include "board/wMain.h"
#include "deal/GameRules.h"

void wMain::tmrBackgroundMusic_Action(fw::Timer&) {
    const deal::BoardTune& tune = deal::DifficultyOrHard(mGlobals::sSkill).tune;
    PlayRequestedTune(tune.fileName, this->*tune.movie, myData, *tune.playing);
}

void wMain::mStopBoardTunes() {
    for (const deal::Difficulty* difficulty : deal::kDifficulties) {
        const deal::BoardTune& tune = difficulty->tune;
        if (!*tune.playing) continue;
        (this->*tune.movie).StopMBS();
        *tune.playing = false;
    }
}
