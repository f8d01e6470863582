// Begin: the chime, the board and the end of the title screen; and quitting by the window manager.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "assets/Resources.h"
#include "board/wMain.h"
#include "framework/audio/Sound.h"
#include "support/ui.h"
#include "title_fixture.h"

namespace {

void TriggerMenuItem(const fw::Window& window, const char* name) {
    auto* bar = ui::FrameOf(window)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    for (QAction* menu : bar->actions())
        for (QAction* item : menu->menu()->actions())
            if (item->objectName() == name) return item->trigger();
    FAIL() << "no menu item " << name;
}

void ExpectTheBoardInstead() {
    EXPECT_NE(wMain::Find(), nullptr);
    EXPECT_EQ(wSplash::Find(), nullptr);
    EXPECT_FALSE(mGlobals::bSplashIsOpen);
    EXPECT_TRUE(mGlobals::bMainIsOpen);
    EXPECT_EQ(fw::FrontWindow(), wMain::Find());
}

using BeginTest = TitleTest;

// No chime is started, let alone waited for: the board is there at the event loop's first turn,
// and the chime, long as it is, does not play then.
TEST_F(BeginTest, WithSoundsOffTheBoardOpensAtOnce) {
    if (!WithLongChime()) return;
    mGlobals::bSoundOn = false;
    wSplash& title = wSplash::Instance();
    std::optional<bool> boardAtFirstTurn, chimeAtFirstTurn;
    QTimer::singleShot(0, [&] {
        boardAtFirstTurn = wMain::Find() != nullptr;
        chimeAtFirstTurn = sndRegSuccess().IsPlaying();
        sndRegSuccess().Stop();
    });
    ui::Press(title.cvBegin());
    EXPECT_TRUE(title.cvBegin().Backdrop() == pStartdepressed());
    ui::Release(title.cvBegin());
    if (!boardAtFirstTurn) ui::ProcessEvents();
    EXPECT_EQ(boardAtFirstTurn, true);
    EXPECT_EQ(chimeAtFirstTurn, false);
    ExpectTheBoardInstead();
}

// While the chime plays, the board is not there yet, and neither a second Begin nor a menu command
// does anything. The chime is stopped once that has been seen.
TEST_F(BeginTest, WithSoundsOnTheBoardOpensOnceTheChimeHasEnded) {
    if (!WithLongChime()) return;
    wSplash& title = wSplash::Instance();
    bool duringChime = false;
    QTimer::singleShot(0, [&] {
        duringChime = sndRegSuccess().IsPlaying();
        EXPECT_TRUE(title.cvBegin().Backdrop() == pStart());
        ui::Click(title.cvBegin());
        EXPECT_TRUE(title.cvBegin().Backdrop() == pStart());
        TriggerMenuItem(title, "FileQuit");
        EXPECT_EQ(wMain::Find(), nullptr);
        EXPECT_TRUE(mGlobals::bSplashIsOpen);
        sndRegSuccess().Stop();
    });
    ui::Click(title.cvBegin());
    EXPECT_TRUE(duringChime);
    ExpectTheBoardInstead();
    EXPECT_FALSE(fw::QuitRequested());
}

TEST_F(BeginTest, QuittingDuringTheChimeLeavesNoBoard) {
    if (!WithLongChime()) return;
    wSplash& title = wSplash::Instance();
    QTimer::singleShot(0, [&] {
        ui::FrameOf(title)->close();
        sndRegSuccess().Stop();
    });
    ui::Click(title.cvBegin());
    EXPECT_EQ(wMain::Find(), nullptr);
    EXPECT_TRUE(fw::QuitRequested());
}

// The window manager's close reaches the board while it deals, the Go click still being handled.
TEST_F(BeginTest, ABoardClosedWhileItDealsLeadsBackToATitleScreenThatBeginsAgain) {
    mGlobals::bSoundOn = false;
    wSplash& title = wSplash::Instance();
    QTimer::singleShot(0, [] { ui::FrameOf(*wMain::Find())->close(); });  // at the deal's first yield
    ui::Click(title.cvBegin());
    EXPECT_EQ(wMain::Find(), nullptr);
    EXPECT_FALSE(fw::QuitRequested());
    wSplash* again = wSplash::Find();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->Visible());
    EXPECT_TRUE(mGlobals::bSplashIsOpen);
    EXPECT_EQ(fw::FrontWindow(), again);
    EXPECT_TRUE(again->MenuItemByName("FileQuit").Enabled());

    ui::Click(again->cvBegin());
    ExpectTheBoardInstead();
}

// The deal lets the event loop run between its steps, but no user input: a click on a card set
// that arrives meanwhile does not change the card set of the board being dealt.
TEST_F(BeginTest, AClickOnACardSetWhileTheBoardDealsLeavesItsCardSetAlone) {
    constexpr int kNumbers = 0, kAnimals = 2;
    mGlobals::bSoundOn = false;
    wSplash& title = wSplash::Instance();
    ui::QueueClick(title.cvMode(kAnimals));
    ui::ProcessEvents();
    ASSERT_EQ(mGlobals::sMode, "animals") << "a queued click reaches the title screen";

    QTimer::singleShot(0, [&title] { ui::QueueClick(title.cvMode(kNumbers)); });  // at the deal's first yield
    ui::Click(title.cvBegin());
    wMain* board = wMain::Find();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(mGlobals::sMode, "animals");
    for (int slot = 0; slot < 16; ++slot) EXPECT_TRUE(board->cvCard(slot).Backdrop() == pAnimalsBack()) << slot;
}

TEST_F(BeginTest, AWindowManagerCloseQuits) {
    wSplash& title = wSplash::Instance();
    ui::FrameOf(title)->close();
    EXPECT_EQ(wSplash::Find(), nullptr);
    EXPECT_FALSE(mGlobals::bSplashIsOpen);
    EXPECT_TRUE(fw::QuitRequested());
    EXPECT_EQ(fw::RequestedExitCode(), 0);
}

}  // namespace
