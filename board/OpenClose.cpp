// The board's window events and its one menu command, "&Begin Again".
#include <cstdio>

#include "app/mGlobals.h"
#include "assets/Resources.h"
#include "board/wMain.h"
#include "deal/GameRules.h"
#include "framework/run/Runtime.h"
#include "framework/run/System.h"
#include "title/wSplash.h"

namespace {

// The play-again sign waits out of sight below the 700-high board until the game ends.
constexpr int kSignParkedTop = 709;
constexpr int kSignParkedLeft = 626;
constexpr int kMusicTickMs = 1000;

}  // namespace

void wMain::Event_Open() {
    mResetForNewGame();
    const deal::CardSet* cardSet = deal::CardSetNamed(mGlobals::sMode);
    if (!cardSet) {
        mQuitWithError("Error sMode 100");
        return;
    }
    (this->*cardSet->deal)();
    mSetBoardForStartOfGame();
    // The deal and the set-up let the event loop run; the board may have been closed meanwhile.
    if (IsClosed()) return;
    if (!deal::DifficultyNamed(mGlobals::sSkill)) {
        mQuitWithError("Error sSkill 101");
        return;
    }
    mStartPlay();
}

// Turn, counters and clock at zero, the end-of-game animation stopped, before the deal.
void wMain::mResetForNewGame() {
    mGlobals::bMainIsOpen = true;
    bFirstCardClicked = false;
    bSecondCardClicked = false;
    sFirstCardFaceValue = "</null1>";
    sSecondCardFaceValue = "</null2>";
    iNumOfGuesses = 0;
    mGlobals::bRestartMusic = false;
    iNumOfMatches = 0;
    iEndGameCounter = 0;
    iHour = iMinute = iSecond = 0;
    cvPlayAgain().SetVisible(false);
    cvPlayAgain().SetTop(kSignParkedTop);
    cvPlayAgain().SetLeft(kSignParkedLeft);
    tmrEndGame().SetMode(fw::Timer::kModeOff);
}

// The music timer starts last, so its first tick finds the board dealt and set up.
void wMain::mStartPlay() {
    if (mGlobals::bBackgroundSoundOn) mGlobals::bRestartMusic = true;
    mAppearanceUpdate();
    SetMouseCursor(fw::Cursor::FingerPointer);
    tmrBackgroundMusic().SetPeriod(kMusicTickMs);
    tmrBackgroundMusic().SetMode(fw::Timer::kModeMultiple);
}

void wMain::Event_Close() {
    mStopBoardTunes();
    for (const fw::Sound& sound : {sndRegSuccess(), sndChicken()})
        if (sound.IsPlaying()) sound.Stop();
    tmrEndGame().SetMode(fw::Timer::kModeOff);
    mGlobals::bMainIsOpen = false;
}

void wMain::AddMenuHandlers() {
    _AddMenuHandler("FileNewGame", [this] { return _FileNewGame_Action(); });
}

void wMain::Event_EnableMenuItems() { FileNewGame().SetEnabled(true); }

bool wMain::_FileNewGame_Action() {
    // The play-again click already leads back to the title screen once its chime has ended.
    if (bPlayAgainClicked) return false;
    Close();
    wSplash::Instance().Show();
    return false;
}

// The board has no close box; the window manager's close leaves the game as the menu command does.
void wMain::Event_WindowManagerClose() { _FileNewGame_Action(); }

void wMain::mQuitWithError(const std::string& message) {
    std::fprintf(stderr, "matchgame: %s\n", message.c_str());
    fw::MsgBox(message);
    fw::Quit(1);
}
