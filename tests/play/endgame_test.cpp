// The end of a game: the chicken's schedule, the rise of the play-again sign, and the way back to
// the title screen.
#include <QAction>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

#include "assets/Resources.h"
#include "framework/audio/Sound.h"
#include "framework/ui/Native.h"
#include "play_fixture.h"
#include "title/wSplash.h"

namespace {

int OpenTitleScreens() {
    int count = 0;
    for (fw::Window* window : fw::WindowRegistry::OpenWindows()) count += dynamic_cast<wSplash*>(window) != nullptr;
    return count;
}

class EndGameTest : public PlayTest {
protected:
    // An easy game whose last compare has just run out: the end of the game starts now.
    wMain& FinishAnEasyGame() {
        wMain& board = OpenBoard("numbers", "easy");
        PlayPerfectGame(board);
        return board;
    }

    // Runs the animation to its end: the sign rests in the board.
    static void RaiseTheSign() { fw::seams::AdvanceClock(2100); }
};

TEST_F(EndGameTest, TheChickenPopsUpCluckingAndLeaves) {
    struct Tick {
        int left, top;
        fw::Picture (*frame)();
        bool visible;
    };
    // By the tick that has just run, from the first one 100 ms after the last pair.
    const std::vector<Tick> ticks{
        {1066, 189, pCluckingChicken3, false}, {1066, 189, pCluckingChicken3, false},
        {1066, 189, pCluckingChicken3, false}, {1066, 189, pCluckingChicken3, false},
        {1066, 189, pCluckingChicken3, false}, {1066, 189, pCluckingChicken3, false},
        {1066, 189, pCluckingChicken3, false}, {1066, 189, pCluckingChicken3, false},
        {368, 186, pCluckingChicken1, true},   {368, 185, pCluckingChicken2, true},
        {368, 185, pCluckingChicken3, true},   {368, 185, pCluckingChicken3, true},
        {368, 185, pCluckingChicken3, true},   {368, 185, pCluckingChicken3, true},
        {368, 185, pCluckingChicken3, true},   {368, 185, pCluckingChicken2, true},
        {368, 186, pCluckingChicken1, true},   {1066, 186, pCluckingChicken1, false},
    };
    wMain& board = FinishAnEasyGame();
    fw::Canvas& chicken = board.cvCluck();
    for (std::size_t tick = 0; tick < ticks.size(); ++tick) {
        SCOPED_TRACE(tick);
        fw::seams::AdvanceClock(99);
        EXPECT_EQ(board.iEndGameCounter, static_cast<int>(tick)) << "a tick came early";
        fw::seams::AdvanceClock(1);
        EXPECT_EQ(board.iEndGameCounter, static_cast<int>(tick) + 1);
        EXPECT_EQ(chicken.Left(), ticks[tick].left);
        EXPECT_EQ(chicken.Top(), ticks[tick].top);
        EXPECT_TRUE(chicken.Backdrop() == ticks[tick].frame());
        EXPECT_EQ(chicken.Visible(), ticks[tick].visible);
        EXPECT_FALSE(board.cvPlayAgain().Visible());
    }
}

TEST_F(EndGameTest, ThePlayAgainSignRisesIntoTheBoardAndTheAnimationStops) {
    wMain& board = FinishAnEasyGame();
    fw::Canvas& sign = board.cvPlayAgain();
    fw::seams::AdvanceClock(1900);
    EXPECT_TRUE(sign.Visible());
    EXPECT_EQ(sign.Top(), 707);
    EXPECT_EQ(sign.Left(), 291);
    fw::seams::AdvanceClock(143);
    EXPECT_EQ(sign.Top(), 421);
    fw::seams::AdvanceClock(1);
    EXPECT_EQ(sign.Top(), 419);
    EXPECT_EQ(board.tmrEndGame().Mode(), fw::Timer::kModeMultiple);
    fw::seams::AdvanceClock(1);
    EXPECT_EQ(board.tmrEndGame().Mode(), fw::Timer::kModeOff);
    EXPECT_EQ(board.tmrEndGame().Period(), 100);
    EXPECT_EQ(board.iEndGameCounter, 164);
    fw::seams::AdvanceClock(5000);
    EXPECT_EQ(sign.Top(), 419);
    EXPECT_EQ(board.iEndGameCounter, 164);
}

TEST_F(EndGameTest, TheClockOfAHardGameStopsAtTheLastPair) {
    wMain& board = OpenBoard("things", "hard");
    PlayPerfectGame(board);
    const std::string lastPair = board.stTime().Text();
    EXPECT_EQ(board.tmrTime().Mode(), fw::Timer::kModeOff);
    fw::seams::AdvanceClock(5000);
    EXPECT_EQ(board.stTime().Text(), lastPair);
}

TEST_F(EndGameTest, TheChickenClucksOnlyWithSoundEffectsOn) {
    for (bool soundOn : {false, true}) {
        SCOPED_TRACE(soundOn);
        mGlobals::bSoundOn = soundOn;
        wMain& board = FinishAnEasyGame();
        fw::seams::AdvanceClock(1000);
        EXPECT_FALSE(sndChicken().IsPlaying());
        fw::seams::AdvanceClock(100);
        EXPECT_EQ(sndChicken().IsPlaying(), soundOn);
        board.Close();
    }
}

TEST_F(EndGameTest, WithSoundEffectsOffTheSignLeadsStraightBackToOneTitleScreen) {
    wMain& board = FinishAnEasyGame();
    RaiseTheSign();
    ui::Click(board.cvPlayAgain());
    EXPECT_EQ(wMain::Find(), nullptr);
    EXPECT_FALSE(mGlobals::bMainIsOpen);
    EXPECT_EQ(OpenTitleScreens(), 1);
    EXPECT_TRUE(wSplash::Find()->Visible());
}

// The chime is stopped once the test has seen what a click does while it plays.
TEST_F(EndGameTest, WithSoundEffectsOnTheSignWaitsForTheChimeAndTakesNoSecondClick) {
    if (!WithLongChime()) return;
    mGlobals::bSoundOn = true;
    wMain& board = FinishAnEasyGame();
    RaiseTheSign();
    bool checkedDuringTheWait = false;
    // Runs inside the wait for the chime.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(sndRegSuccess().IsPlaying());
        ui::Click(board.cvPlayAgain());
        fw::ActionOf(*MenuBar1::Instance()._Lookup("FileNewGame"))->trigger();
        EXPECT_EQ(wMain::Find(), &board) << "the board closed under the wait";
        EXPECT_EQ(OpenTitleScreens(), 0);
        checkedDuringTheWait = true;
        sndRegSuccess().Stop();
    });
    ui::Click(board.cvPlayAgain());
    EXPECT_TRUE(checkedDuringTheWait);
    EXPECT_EQ(wMain::Find(), nullptr);
    EXPECT_EQ(OpenTitleScreens(), 1);
}

TEST_F(EndGameTest, ABoardClosedDuringTheChimeLeadsNowhere) {
    if (!WithLongChime()) return;
    mGlobals::bSoundOn = true;
    wMain& board = FinishAnEasyGame();
    RaiseTheSign();
    // As "&Quit" does, closing every window while the chime plays; the board's close stops it.
    QTimer::singleShot(0, [&board] { board.Close(); });
    ui::Click(board.cvPlayAgain());
    EXPECT_EQ(wMain::Find(), nullptr);
    EXPECT_EQ(OpenTitleScreens(), 0);
}

}  // namespace
