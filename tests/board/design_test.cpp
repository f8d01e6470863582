// The board as its design leaves it, and the board accessor's one-board-at-a-time answers.
#include <memory>
#include <set>

#include "assets/Resources.h"
#include "board_fixture.h"
#include "support/ui.h"

namespace {

TEST_F(BoardTest, TheDesignPlacesEveryControlBeforeTheOpenEvent) {
    // A window built during start-up holds its Open event: the design can be seen alone.
    bool checked = false;
    fw::RuntimeStart([&] {
        wMain& board = wMain::Instance();
        EXPECT_FALSE(mGlobals::bMainIsOpen) << "Open has not run yet";

        std::vector<std::string> names;
        for (const auto& control : board.Controls()) names.push_back(control->Name());
        const std::vector<std::string> singles{
            "tmrBackgroundMusic", "tmrCompare", "tmrEndGame", "stGuesses", "tmrTime",
            "cvPlayAgain",        "stScore",    "cvTime",     "stTime",    "cvCluck"};
        std::vector<std::string> expected(16, "cvCard");
        expected.insert(expected.end(), singles.begin(), singles.end());
        EXPECT_EQ(names, expected);

        for (int slot = 0; slot < 16; ++slot) {
            fw::Canvas& card = board.cvCard(slot);
            EXPECT_EQ(card.Index(), slot);
            EXPECT_EQ(card.Left(), 213 + 147 * (slot % 4)) << slot;
            EXPECT_EQ(card.Top(), 87 + 146 * (slot / 4)) << slot;
            EXPECT_EQ(card.Width(), 124);
            EXPECT_EQ(card.Height(), 124);
            EXPECT_TRUE(card.Backdrop().IsNull()) << slot;
        }

        const std::set<std::string> shown{"stGuesses", "stScore"};
        for (const auto& control : board.Controls()) {
            if (auto* rect = dynamic_cast<fw::RectControl*>(control.get())) {
                EXPECT_EQ(rect->Visible(), shown.contains(rect->Name())) << rect->Name();
            }
        }
        for (fw::Label* label : {&board.stScore(), &board.stGuesses()}) {
            EXPECT_EQ(label->Text(), "0");
            EXPECT_EQ(label->TextColor(), fw::Color{0xFFFF00});
        }
        EXPECT_EQ(board.stTime().Text(), "0:00");
        for (fw::Timer* timer :
             {&board.tmrBackgroundMusic(), &board.tmrCompare(), &board.tmrEndGame(), &board.tmrTime()})
            EXPECT_EQ(timer->Mode(), fw::Timer::kModeOff) << timer->Name();
        EXPECT_EQ(board.tmrEndGame().Period(), 100);
        EXPECT_EQ(board.tmrTime().Period(), 1000);

        EXPECT_EQ(board.cvPlayAgain().Top(), 705);
        EXPECT_EQ(board.cvCluck().Left(), 1066);
        EXPECT_EQ(board.cvPlayAgain().Backdrop(), pPlayAgainSign());
        EXPECT_EQ(board.Backdrop(), pMain());
        EXPECT_EQ(board.GetMenuBar(), &MenuBar1::Instance());
        EXPECT_EQ(board.Title(), "Zeppik's Dovoda Riverede Davi");
        EXPECT_EQ(board.Width(), 1000);
        EXPECT_EQ(board.Height(), 700);
        checked = true;
    });
    EXPECT_TRUE(checked);
}

TEST_F(BoardTest, ACardClickReachesTheHandlerWithThatVeryCard) {
    wMain& board = wMain::Instance();
    ui::ClickAt(board, 360 + 62, 233 + 62);  // the middle of slot 5
    ASSERT_TRUE(board.bFirstCardClicked);
    for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(board.cvCard(slot).Backdrop() == pNumberBack(), slot != 5) << slot;
}

TEST_F(BoardTest, TheClockLabelShowsAboveTheClockArt) {
    wMain& board = wMain::Instance();
    ASSERT_TRUE(board.cvTime().Visible() && board.stTime().Visible());
    EXPECT_EQ(fw::ContentWidget(board)->childAt(800, 560), ui::WidgetOf(board.stTime()));
}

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
    fw::seams::InterceptMsgBox([&](const std::string&) { foundInOpen = &wMain::Instance(); });
    testing::internal::CaptureStderr();
    wMain& board = wMain::Instance();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(foundInOpen, &board);
}

TEST_F(BoardTest, AfterCloseTheAccessorBuildsAFreshBoard) {
    wMain& first = wMain::Instance();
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
    EXPECT_EQ(selectedNumbers, 8) << "the new board dealt a hard numbers game";
    EXPECT_TRUE(mGlobals::bMainIsOpen);
}

}  // namespace
