// The board as its design leaves it, and the board accessor's one-board-at-a-time answers.
#include <QLabel>
#include <QRect>
#include <memory>
#include <set>
#include <utility>

#include "assets/Resources.h"
#include "board_fixture.h"
#include "support/ui.h"

namespace {

// Gathers a control's position and size into one QRect, so a mismatch prints the whole place at
// once.
QRect PlaceOf(const fw::RectControl& control) {
    return {control.Left(), control.Top(), control.Width(), control.Height()};
}

TEST_F(BoardTest, TheDesignPlacesEveryControlBeforeTheOpenEvent) {
    // A window built during start-up holds its Open event: the design can be seen alone.
    bool checked = false;
    // The lambda runs during start-up, before the board's Open event; checked is set at its end,
    // so the final expectation fails if the lambda never ran.
    fw::RuntimeStart([&] {
        wMain& board = wMain::Instance();
        EXPECT_FALSE(mGlobals::bMainIsOpen) << "Open has not run yet";

        std::vector<std::string> names;
        for (const auto& control : board.Controls()) names.push_back(control->Name());
        const std::vector<std::string> singles{
            "tmrBackgroundMusic", "tmrCompare", "tmrEndGame", "stGuesses", "tmrTime",
            "cvPlayAgain",        "stScore",    "cvTime",     "stTime",    "cvCluck"};
        // The sixteen cards form one control array and come first, followed by the single controls
        // in design order.
        std::vector<std::string> expected(16, "cvCard");
        expected.insert(expected.end(), singles.begin(), singles.end());
        EXPECT_EQ(names, expected);

        for (int slot = 0; slot < 16; ++slot) {
            fw::Canvas& card = board.cvCard(slot);
            EXPECT_EQ(card.Index(), slot);
            // The cards sit four to a row, 147 apart across and 146 down; slot 5 is column 1, row
            // 1, so its corner is at 360, 233.
            EXPECT_EQ(PlaceOf(card), QRect(213 + 147 * (slot % 4), 87 + 146 * (slot / 4), 124, 124)) << slot;
            EXPECT_TRUE(card.Enabled()) << slot;
            EXPECT_TRUE(card.Backdrop().IsNull()) << slot;
        }

        // The single controls; a text size only for the labels, which share font, colour and centring.
        struct Single {
            const char* name;
            QRect place;
            bool enabled;
            double textSize;
        };
        // In the design, cvTime is the only disabled control; a textSize of 0 marks a control that
        // is not a label.
        const Single designs[] = {
            {"stGuesses", {798, 337, 190, 74}, true, 50}, {"cvPlayAgain", {304, 705, 419, 119}, true, 0},
            {"stScore", {43, 116, 144, 74}, true, 56},    {"cvTime", {784, 439, 190, 243}, false, 0},
            {"stTime", {788, 534, 190, 74}, true, 50},    {"cvCluck", {1066, 189, 240, 149}, true, 0},
        };
        for (const Single& single : designs) {
            SCOPED_TRACE(single.name);
            auto& control = board._ControlByName<fw::RectControl>(single.name);
            EXPECT_EQ(PlaceOf(control), single.place);
            EXPECT_EQ(control.Enabled(), single.enabled);
            auto* label = dynamic_cast<fw::Label*>(&control);
            // A control must be a label exactly when its row gives a text size, so a control of
            // the wrong type fails here too.
            EXPECT_EQ(label != nullptr, single.textSize > 0);
            if (!label) continue;
            EXPECT_EQ(label->TextSize(), single.textSize);
            EXPECT_EQ(label->TextFont(), "Geneva");
            EXPECT_EQ(label->TextColor(), fw::Color{0xFFFF00});
            // Only the horizontal alignment bits are compared, so the vertical alignment does not
            // matter.
            EXPECT_EQ(static_cast<QLabel*>(ui::WidgetOf(*label))->alignment() & Qt::AlignHorizontal_Mask,
                      Qt::AlignHCenter);
        }

        // Before Open, only the score and guesses labels show; the cards, the play-again sign, the
        // clock art and the clock label are all hidden.
        const std::set<std::string> shown{"stGuesses", "stScore"};
        for (const auto& control : board.Controls()) {
            if (auto* rect = dynamic_cast<fw::RectControl*>(control.get())) {
                EXPECT_EQ(rect->Visible(), shown.contains(rect->Name())) << rect->Name();
            }
        }
        EXPECT_EQ(board.stScore().Text(), "0");
        EXPECT_EQ(board.stGuesses().Text(), "0");
        EXPECT_EQ(board.stTime().Text(), "0:00");
        // Every timer is off before Open; the end-game timer runs at 100 ms and the others at one
        // second.
        const std::pair<fw::Timer*, int> timers[] = {{&board.tmrBackgroundMusic(), 1000},
                                                     {&board.tmrCompare(), 1000},
                                                     {&board.tmrEndGame(), 100},
                                                     {&board.tmrTime(), 1000}};
        for (const auto& [timer, period] : timers) {
            EXPECT_EQ(timer->Mode(), fw::Timer::kModeOff) << timer->Name();
            EXPECT_EQ(timer->Period(), period) << timer->Name();
        }

        EXPECT_EQ(board.cvPlayAgain().Backdrop(), pPlayAgainSign());
        EXPECT_EQ(board.cvTime().Backdrop(), pTimer());
        EXPECT_EQ(board.cvCluck().Backdrop(), pCluckingChicken3());
        EXPECT_EQ(board.Backdrop(), pMain());
        EXPECT_EQ(board.GetMenuBar(), &MenuBar1::Instance());
        EXPECT_EQ(board.Title(), "Zeppik's Dovoda Riverede Davi");
        EXPECT_EQ(board.Width(), 1000);
        EXPECT_EQ(board.Height(), 700);
        EXPECT_EQ(ui::FrameLookOf(board), (ui::FrameLook{.closeButton = false, .minimizeButton = true}))
            << "a fixed size, minimised but never closed or maximised from its frame";
        checked = true;
    });
    EXPECT_TRUE(checked);
}

// 422, 295 is slot 5's corner plus half of its 124-pixel side. Only that card stops showing the
// number back, which shows the handler got index 5 and no other.
TEST_F(BoardTest, ACardClickReachesTheHandlerWithThatVeryCard) {
    wMain& board = wMain::Instance();
    ui::ClickAt(board, 360 + 62, 233 + 62);  // the middle of slot 5
    ASSERT_TRUE(board.bFirstCardClicked);
    for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(board.cvCard(slot).Backdrop() == pNumberBack(), slot != 5) << slot;
}

TEST_F(BoardTest, TheClockLabelShowsAboveTheClockArt) {
    wMain& board = wMain::Instance();
    ASSERT_TRUE(board.cvTime().Visible() && board.stTime().Visible());
    // The point 800, 560 lies inside both the clock art (784..974 by 439..682) and the clock label
    // (788..978 by 534..608); the label must be the child found there.
    EXPECT_EQ(fw::ContentWidget(board)->childAt(800, 560), ui::WidgetOf(board.stTime()));
}

// While a board is open, the accessor answers the same object. The deal and the changed guess
// count survive, and there are still 26 controls: sixteen cards and ten singles.
TEST_F(BoardTest, TheAccessorAnswersTheOpenBoardWithoutDealingAgain) {
    wMain& board = wMain::Instance();
    const auto dealt = board.sCardFace;
    board.iNumOfGuesses = 3;
    EXPECT_EQ(&wMain::Instance(), &board);
    EXPECT_EQ(board.sCardFace, dealt);
    EXPECT_EQ(board.iNumOfGuesses, 3);
    EXPECT_EQ(board.Controls().size(), 26u);
}

TEST_F(BoardTest, TheOpenEventReachesTheBoardBeingOpened) {
    // The card set check's message is shown from inside the Open event.
    mGlobals::sMode = "shapes";
    wMain* foundInOpen = nullptr;
    // Called from within Open, where the unknown card set shows its message; the accessor must
    // answer the board being opened rather than start another.
    fw::seams::InterceptMsgBox([&](const std::string&) { foundInOpen = &wMain::Instance(); });
    testing::internal::CaptureStderr();
    wMain& board = wMain::Instance();
    // The error is printed as well; capturing it only keeps it out of the test output.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(foundInOpen, &board);
}

TEST_F(BoardTest, AfterCloseTheAccessorBuildsAFreshBoard) {
    wMain& first = wMain::Instance();
    // The weak pointer expires only once the closed board's object has been freed after events are
    // processed, so the second board cannot be the first one reused.
    const std::weak_ptr<fw::Window> firstAlive = first.weak_from_this();
    first.bAlphabetCardSelected.fill(true);
    first.bAnimalsCardSelected.fill(true);
    first.bThingsCardSelected.fill(true);
    first.iNumOfGuesses = 7;
    first.Close();
    ui::ProcessEvents();
    ASSERT_TRUE(firstAlive.expired());

    wMain& second = wMain::Instance();
    EXPECT_EQ(second.iNumOfGuesses, 0);
    for (bool selected : second.bAlphabetCardSelected) EXPECT_FALSE(selected);
    for (bool selected : second.bAnimalsCardSelected) EXPECT_FALSE(selected);
    for (bool selected : second.bThingsCardSelected) EXPECT_FALSE(selected);
    int selectedNumbers = 0;
    for (bool selected : second.bNumberCardSelected) selectedNumbers += selected;
    // The new board starts with every selection cleared except its own fresh deal, which selects
    // eight number cards.
    EXPECT_EQ(selectedNumbers, 8) << "the new board dealt a hard numbers game";
    EXPECT_TRUE(mGlobals::bMainIsOpen);
}

}  // namespace
