// The board's tune: the one of the game's difficulty, started by the music timer on request.
#include "app/mGlobals.h"
#include "board/MusicFile.h"
#include "board/wMain.h"
#include "deal/GameRules.h"

// A tune plays once; a finished tune keeps its playing flag, so it is not started again until
// the preferences ask for it. A tune that fails to start leaves the request for the next tick.
void wMain::tmrBackgroundMusic_Action(fw::Timer&) {
    if (!mGlobals::bBackgroundSoundOn || !mGlobals::bRestartMusic) return;
    const deal::BoardTune& tune = deal::DifficultyOrHard(mGlobals::sSkill).tune;
    if (*tune.playing) return;
    if (!PlayMusicFile(tune.fileName, this->*tune.movie, myData)) return;
    *tune.playing = true;
    mGlobals::bRestartMusic = false;
}

void wMain::mStopBoardTunes() {
    for (const deal::Difficulty* difficulty : deal::kDifficulties) {
        const deal::BoardTune& tune = difficulty->tune;
        if (!*tune.playing) continue;
        (this->*tune.movie).StopMBS();
        *tune.playing = false;
    }
}
