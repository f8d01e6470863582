// The label fonts of a new board and the clock of a hard game: one tick a second, its text and
// size as the time grows, no clock in an easy game, and a difficulty it does not know.
#include "board_fixture.h"

namespace {

struct ClockCase {
    int ticks;
    const char* text;
    double size;
};

// The run's default difficulty must show the clock, as the visibility check at the end confirms.
// The size steps down as the text grows: 50 up to "9:59", 36 from "10:00", and 24 once hours
// appear. At 86400 ticks the text wraps back to "0:00" at size 50.
TEST_F(BoardTest, TheClockShowsTheTicksCountedSinceTheBoardOpened) {
    wMain& board = wMain::Instance();
    EXPECT_EQ(board.stTime().Text(), "0:00");
    EXPECT_EQ(board.stTime().TextSize(), 50);
    // Cumulative: each row goes on from the one before on the same board.
    const ClockCase cases[] = {{1, "0:01", 50},         {59, "0:59", 50},      {60, "1:00", 50},
                               {599, "9:59", 50},       {600, "10:00", 36},    {3599, "59:59", 36},
                               {3600, "1:00:00", 24},   {3661, "1:01:01", 24}, {36000, "10:00:00", 24},
                               {86399, "23:59:59", 24}, {86400, "0:00", 50},   {86401, "0:01", 50}};
    // ticked keeps the running total, so each row ticks only the difference; going from the 59 row
    // to the 60 row is one tick.
    int ticked = 0;
    for (const ClockCase& c : cases) {
        Tick(c.ticks - ticked);
        ticked = c.ticks;
        EXPECT_EQ(board.stTime().Text(), c.text) << c.ticks << " ticks";
        EXPECT_EQ(board.stTime().TextSize(), c.size) << c.ticks << " ticks";
    }
    EXPECT_TRUE(board.cvTime().Visible());
}

// The font is set before the first board is built so that its labels take it. In an easy game the
// time label keeps its design font, and two ticks leave its text unchanged.
TEST_F(BoardTest, ANewBoardSetsItsLabelFontsAndShowsTheClockOnlyWhenHard) {
    mGlobals::sTheFont = "DejaVu Serif";
    for (const char* skill : {"easy", "hard"}) {
        SCOPED_TRACE(skill);
        mGlobals::sSkill = skill;
        wMain& board = wMain::Instance();
        const bool hard = mGlobals::sSkill == "hard";
        EXPECT_EQ(board.stScore().TextFont(), "DejaVu Serif");
        EXPECT_EQ(board.stScore().TextSize(), 56);
        EXPECT_EQ(board.stGuesses().TextFont(), "DejaVu Serif");
        EXPECT_EQ(board.stGuesses().TextSize(), 50);
        EXPECT_EQ(board.stTime().TextFont(), hard ? "DejaVu Serif" : "Geneva");
        EXPECT_EQ(board.cvTime().Visible(), hard);
        EXPECT_EQ(board.cvTime().Enabled(), hard);
        EXPECT_EQ(board.stTime().Visible(), hard);
        Tick(2);
        EXPECT_EQ(board.stTime().Text(), hard ? "0:02" : "0:00");
        // Closing lets the next pass's Instance build a new board with the new difficulty instead
        // of answering this one.
        board.Close();
    }
}

TEST_F(BoardTest, ATickInAGameThatIsNotHardHidesAndStopsTheClock) {
    wMain& board = wMain::Instance();
    Tick(5);
    mGlobals::sSkill = "easy";
    Tick();
    EXPECT_FALSE(board.cvTime().Visible());
    EXPECT_FALSE(board.stTime().Visible());
    EXPECT_EQ(board.tmrTime().Mode(), fw::Timer::kModeOff);
    // The tick under the easy setting added no time, so the text stays where five hard ticks left
    // it.
    EXPECT_EQ(board.stTime().Text(), "0:05");
    EXPECT_FALSE(fw::QuitRequested());
}

TEST_F(BoardTest, AnUnknownDifficultyOnATickStopsTheClockThenEndsTheRunWithAnError) {
    wMain& board = wMain::Instance();
    Tick(5);
    mGlobals::sSkill = "medium";
    bool clockStoppedFirst = false;
    fw::seams::InterceptMsgBox([&](const std::string& message) {
        messages_.push_back(message);
        // Records the state at the moment the message shows, to prove that the clock was stopped
        // and hidden before the error was reported.
        clockStoppedFirst = board.tmrTime().Mode() == fw::Timer::kModeOff && !board.stTime().Visible();
    });
    testing::internal::CaptureStderr();
    // Three ticks must yield exactly one message; after the first tick, the stopped clock raises
    // no more.
    Tick(3);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Error sSkill 202"});
    EXPECT_TRUE(clockStoppedFirst);
    EXPECT_NE(errors.find("Error sSkill 202"), std::string::npos) << errors;
    EXPECT_TRUE(fw::QuitRequested());
    EXPECT_EQ(fw::RequestedExitCode(), 1);
    EXPECT_EQ(board.stTime().Text(), "0:05");
}

}  // namespace
