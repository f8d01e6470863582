// Opening a board starts a game from nothing; closing it, in any phase, silences it; "&Begin
// Again" and the window manager's close lead back to one title screen; and a card set or
// difficulty the board does not know ends the run with an error.
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>

#include "assets/Resources.h"
#include "board_fixture.h"
#include "support/ui.h"
#include "title/wSplash.h"

namespace {

// Music is on, so opening raises the restart request. The play-again sign moves from its design
// place to 626, 709 and stays hidden, and the music timer repeats every second while the end-game
// timer stays off.
TEST_F(BoardTest, OpeningStartsTheGameFromNothing) {
    mGlobals::bBackgroundSoundOn = true;
    wMain& board = wMain::Instance();
    EXPECT_TRUE(mGlobals::bMainIsOpen);
    EXPECT_FALSE(board.bFirstCardClicked || board.bSecondCardClicked);
    EXPECT_EQ(board.iNumOfGuesses, 0);
    EXPECT_EQ(board.iNumOfMatches, 0);
    EXPECT_EQ(board.iEndGameCounter, 0);
    EXPECT_EQ(mGlobals::iScore, 0);
    EXPECT_TRUE(mGlobals::bRestartMusic);
    EXPECT_FALSE(board.cvPlayAgain().Visible());
    EXPECT_EQ(board.cvPlayAgain().Top(), 709);
    EXPECT_EQ(board.cvPlayAgain().Left(), 626);
    EXPECT_EQ(board.tmrEndGame().Mode(), fw::Timer::kModeOff);
    EXPECT_EQ(board.tmrBackgroundMusic().Mode(), fw::Timer::kModeMultiple);
    EXPECT_EQ(board.tmrBackgroundMusic().Period(), 1000);
    EXPECT_EQ(ui::FrameOf(board)->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(board.Visible());
    EXPECT_TRUE(board.FileNewGame().Enabled()) << "the board in front enables \"&Begin Again\"";
}

TEST_F(BoardTest, WithMusicOffOpeningRequestsNoTune) {
    mGlobals::bRestartMusic = true;  // left over from the title screen
    // Music is off by the fixture, so Open clears the leftover request instead of keeping it.
    wMain::Instance();
    EXPECT_FALSE(mGlobals::bRestartMusic);
}

TEST_F(BoardTest, ABoardClosedWhileItDealsGoesNoFurther) {
    // An unknown difficulty, which would end the run if the deal went on to check it.
    mGlobals::sSkill = "medium";
    // Runs at the deal's first yield to the event loop; holds the board, which the framework would
    // otherwise release at the next yield, before the accessor returns it.
    std::shared_ptr<fw::Window> closedBoard;
    QTimer::singleShot(0, [&closedBoard] {
        // Find answers the board that is still being built, before Instance has returned it.
        closedBoard = wMain::Find()->shared_from_this();
        ui::FrameOf(*closedBoard)->close();
    });
    wMain::Instance();
    // Closing mid-deal stops everything after it: no message, no quit, no board, and the title
    // screen back.
    EXPECT_TRUE(messages_.empty()) << "the difficulty is not checked on a closed board";
    EXPECT_FALSE(fw::QuitRequested());
    EXPECT_EQ(wMain::Find(), nullptr);
    EXPECT_FALSE(mGlobals::bMainIsOpen);
    EXPECT_NE(wSplash::Find(), nullptr);
}

// A phase of the game the board may be closed in; each leaves sounds playing.
struct Phase {
    const char* name;
    std::function<void(wMain&)> reach;
};

class CloseInEveryPhase : public BoardTest, public testing::WithParamInterface<Phase> {};

TEST_P(CloseInEveryPhase, ClosingStopsTheTuneAndTheSounds) {
    mGlobals::bSoundOn = true;
    mGlobals::bBackgroundSoundOn = true;
    wMain& board = wMain::Instance();
    // One tick starts the hard game's fast tune, which the assert below requires before closing.
    Tick();
    GetParam().reach(board);
    sndChicken().Play();
    // The tune is held in a local so that it can still be checked once the board has closed.
    const mbs::Movie tune = board.movFast;
    ASSERT_TRUE(tune.IsPlaying() && mGlobals::bMovFastIsPlaying);
    ASSERT_TRUE(sndChicken().IsPlaying());

    board.Close();
    EXPECT_FALSE(tune.IsPlaying());
    EXPECT_FALSE(mGlobals::bMovFastIsPlaying);
    // The success sound is played only in the end-of-game phase, but it must be silent after Close
    // in every phase.
    EXPECT_FALSE(sndRegSuccess().IsPlaying());
    EXPECT_FALSE(sndChicken().IsPlaying());
    EXPECT_FALSE(mGlobals::bMainIsOpen);
    EXPECT_EQ(wMain::Find(), nullptr);
}

// The end-of-game phase runs mEndGame and advances the clock by 1500 ms, then plays the success
// sound for Close to stop.
INSTANTIATE_TEST_SUITE_P(Board, CloseInEveryPhase,
                         testing::Values(Phase{"Idle", [](wMain&) {}},
                                         Phase{"OneCardUp", [](wMain& board) { ui::Click(board.cvCard(0)); }},
                                         Phase{"TwoCardsUp",
                                               [](wMain& board) {
                                                   ui::Click(board.cvCard(0));
                                                   ui::Click(board.cvCard(1));
                                               }},
                                         Phase{"EndOfGame",
                                               [](wMain& board) {
                                                   board.mEndGame();
                                                   fw::seams::AdvanceClock(1500);
                                                   sndRegSuccess().Play();
                                               }}),
                         [](const testing::TestParamInfo<Phase>& info) { return std::string(info.param.name); });

// The two ways out of a game that are not the play-again sign.
struct WayBack {
    const char* name;
    std::function<void(wMain&)> take;
};

class LeaveTheGame : public BoardTest, public testing::WithParamInterface<WayBack> {};

TEST_P(LeaveTheGame, TheBoardClosesAndOneTitleScreenShows) {
    wMain& board = wMain::Instance();
    // Turning a card first puts the board mid-game before it is left.
    ui::Click(board.cvCard(3));
    GetParam().take(board);
    EXPECT_EQ(wMain::Find(), nullptr);
    EXPECT_FALSE(mGlobals::bMainIsOpen);
    // Exactly one window remains open, and it must be the title screen.
    const auto open = fw::WindowRegistry::OpenWindows();
    ASSERT_EQ(open.size(), 1u);
    ASSERT_EQ(open.front(), wSplash::Find());
    EXPECT_TRUE(wSplash::Find()->Visible());
    EXPECT_FALSE(wSplash::Find()->FileNewGame().Enabled()) << "the title screen in front disables it again";
}

INSTANTIATE_TEST_SUITE_P(Board, LeaveTheGame,
                         testing::Values(WayBack{"BeginAgain", [](wMain&) { Choose("FileNewGame"); }},
                                         WayBack{"WindowManagerClose",
                                                 [](wMain& board) { ui::FrameOf(board)->close(); }}),
                         [](const testing::TestParamInfo<WayBack>& info) { return std::string(info.param.name); });

// While a play-again click is under way, Begin Again returns false and leaves the board open. Once
// the click clears, the action still returns false but closes the board.
TEST_F(BoardTest, BeginAgainAnswersFalseAndWaitsForAPlayAgainClickUnderWay) {
    wMain& board = wMain::Instance();
    board.bPlayAgainClicked = true;
    EXPECT_FALSE(board._FileNewGame_Action());
    EXPECT_EQ(wMain::Find(), &board);
    EXPECT_EQ(wSplash::Find(), nullptr);
    board.bPlayAgainClicked = false;
    EXPECT_FALSE(board._FileNewGame_Action());
    EXPECT_EQ(wMain::Find(), nullptr);
}

// A card set or difficulty the board does not know.
struct ErrorCase {
    const char* mode;
    const char* skill;
    const char* message;
    // Whether any card face was dealt before the error stopped the board.
    bool dealt;
};

class UnknownChoice : public BoardTest, public testing::WithParamInterface<ErrorCase> {};

// Even with music on, the error comes before the tune request and before either the music timer or
// the clock timer starts.
TEST_P(UnknownChoice, EndsTheRunWithAnErrorBeforeMusicOrClock) {
    const ErrorCase& c = GetParam();
    mGlobals::bBackgroundSoundOn = true;
    mGlobals::sMode = c.mode;
    mGlobals::sSkill = c.skill;
    testing::internal::CaptureStderr();
    wMain& board = wMain::Instance();
    const std::string errors = testing::internal::GetCapturedStderr();

    // The error shows as one message box and is also printed to standard error.
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{c.message});
    EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
    EXPECT_TRUE(fw::QuitRequested());
    EXPECT_EQ(fw::RequestedExitCode(), 1);
    // A card face that is not empty marks a card that was dealt.
    const bool anyCardDealt =
        std::ranges::any_of(board.sCardFace, [](const std::string& face) { return !face.empty(); });
    EXPECT_EQ(anyCardDealt, c.dealt);
    EXPECT_FALSE(mGlobals::bRestartMusic);
    EXPECT_EQ(board.tmrBackgroundMusic().Mode(), fw::Timer::kModeOff);
    EXPECT_EQ(board.tmrTime().Mode(), fw::Timer::kModeOff);
    // With both timers off, two more ticks add no message.
    Tick(2);
    EXPECT_TRUE(messages_.empty()) << "no second message follows";
}

// The unknown card set fails before any card is dealt; the unknown difficulty fails after the
// deal, so its case is named Difficulty.
INSTANTIATE_TEST_SUITE_P(Board, UnknownChoice,
                         testing::Values(ErrorCase{"shapes", "hard", "Error sMode 100", false},
                                         ErrorCase{"numbers", "medium", "Error sSkill 101", true}),
                         [](const testing::TestParamInfo<ErrorCase>& info) {
                             return std::string(info.param.dealt ? "Difficulty" : "CardSet");
                         });

}  // namespace
