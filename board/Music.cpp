// The board's tune: slow in easy games, fast otherwise, started by the music timer on request.
#include <array>

#include "app/mGlobals.h"
#include "board/MusicFile.h"
#include "board/wMain.h"

namespace {

struct BoardTune {
    const char* fileName;
    mbs::Movie wMain::*movie;
    bool* playing;
};

const std::array<BoardTune, 2> kBoardTunes{{{"sndSlow-Converted.mov", &wMain::movSlow, &mGlobals::bMovSlowIsPlaying},
                                            {"sndFast-Converted.mov", &wMain::movFast, &mGlobals::bMovFastIsPlaying}}};

const BoardTune& TuneFor(const std::string& skill) { return skill == "easy" ? kBoardTunes[0] : kBoardTunes[1]; }

}  // namespace

// A tune plays once; a finished tune keeps its playing flag, so it is not started again until
// the preferences ask for it. A tune that fails to start leaves the request for the next tick.
void wMain::tmrBackgroundMusic_Action(fw::Timer&) {
    if (!mGlobals::bBackgroundSoundOn || !mGlobals::bRestartMusic) return;
    const BoardTune& tune = TuneFor(mGlobals::sSkill);
    if (*tune.playing) return;
    if (!PlayMusicFile(tune.fileName, this->*tune.movie, myData)) return;
    *tune.playing = true;
    mGlobals::bRestartMusic = false;
}

void wMain::mStopBoardTunes() {
    for (const BoardTune& tune : kBoardTunes) {
        if (!*tune.playing) continue;
        (this->*tune.movie).StopMBS();
        *tune.playing = false;
    }
}
