// Windows: the implicit instance, the order of the build events, closing, and event routing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/run/RuntimeInternal.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/Timer.h"
#include "framework/ui/Window.h"
#include "support/framework_fixture.h"

namespace {

// Tests for WindowClass windows. Instance builds a window on the first call by running Layout,
// CreateControls, AddMenuHandlers and then Event_Open, and returns the same window until it
// closes. Other tests cover how design fields set size limits, placement and frame buttons. A
// closed window is released only once no handler is running, and mouse events from canvases reach
// the bound handlers together with the card that raised them. wProbe writes build events into this
// vector and mouse events into its own log.
std::vector<std::string> events;

class wProbe;
using CardHandlers = fw::MouseHandlers<wProbe, fw::Canvas>;

// A probe window with four canvases named cvCard and one timer, each bound to a member handler
// that logs or reacts according to the flags below.
class wProbe : public fw::WindowClass<wProbe> {
public:
    // Holds what Instance returned from inside Event_Open. The test expects the window being
    // built, not a second build.
    wProbe* foundInOpen = nullptr;
    wProbe* foundInClose = nullptr;

    void Layout() override {
        events.push_back("Layout");
        ApplyDesign({.title = "Probe", .size = {600, 400}});
    }
    void CreateControls() override {
        events.push_back("CreateControls");
        // One static table serves all four cards. Each handler receives the card, so handlers tell
        // cards apart by Index().
        static constexpr CardHandlers kCardHandlers{&wProbe::cvCard_MouseDown, &wProbe::cvCard_MouseUp,
                                                    &wProbe::cvCard_MouseEnter, &wProbe::cvCard_MouseExit};
        for (int index = 0; index < 4; ++index) {
            auto& card = _AddControl<fw::Canvas>("cvCard", index);
            // Cards are 120 pixels wide and start at x = 10, 140, 270 and 400, with 10 pixel gaps.
            // The click test aims at x + 60, the middle of each card.
            card.ApplyDesign({10 + 130 * index, 10, 120, 120});
            fw::BindMouseEvents(card, kCardHandlers);
        }
        // Created with a period but no mode, so it does not fire until a test sets a mode.
        auto& tick = _AddControl<fw::Timer>("tmrTick");
        tick.SetPeriod(100);
        tick.Action = [this](fw::Timer&) { tmrTick_Action(); };
    }
    void AddMenuHandlers() override { events.push_back("AddMenuHandlers"); }
    void Event_Open() override {
        events.push_back("Open");
        foundInOpen = &wProbe::Instance();
    }
    void Event_Close() override {
        events.push_back("Close");
        // Find is called while Close runs. The test expects it to still return this window.
        foundInClose = wProbe::Find();
    }

    fw::Canvas& cvCard(int index) { return _ControlByNameIndex<fw::Canvas>("cvCard", index); }
    fw::Timer& tmrTick() { return _ControlByName<fw::Timer>("tmrTick"); }

    // The return value decides whether the press is accepted. Only an accepted press is followed
    // by MouseUp.
    bool cvCard_MouseDown(fw::Canvas& card, int, int) {
        log.push_back("down " + std::to_string(card.Index()));
        return answerDown;
    }
    void cvCard_MouseUp(fw::Canvas& card, int x, int) {
        // Tags the release " outside" when x falls outside the card's width, which includes
        // negative values.
        log.push_back("up " + std::to_string(card.Index()) + (x < 0 || x >= card.Width() ? " outside" : ""));
        if (upCloses) Close();
    }
    void cvCard_MouseEnter(fw::Canvas& card) { log.push_back("enter " + std::to_string(card.Index())); }
    void cvCard_MouseExit(fw::Canvas& card) { log.push_back("exit " + std::to_string(card.Index())); }
    void tmrTick_Action() {
        ++ticks;
        // Calling Instance from a late tick would build a new window if none existed. The
        // late-tick test checks that this never happens.
        if (tickBuildsWindow) wProbe::Instance();
    }

    std::vector<std::string> log;
    bool answerDown = true;
    bool upCloses = false;
    bool tickBuildsWindow = false;
    int ticks = 0;
};

// A window of the design that a test gives it.
fw::WindowDesign placedDesign;

// Takes its design from placedDesign, so each case sets that variable before calling Instance.
class wPlaced : public fw::WindowClass<wPlaced> {
public:
    void Layout() override { ApplyDesign(placedDesign); }
};

class WindowTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        events.clear();
    }
};

TEST_F(WindowTest, BuildsInOrderAndFindsItselfFromItsOwnEvents) {
    wProbe& probe = wProbe::Instance();
    EXPECT_EQ(events, (std::vector<std::string>{"Layout", "CreateControls", "AddMenuHandlers", "Open"}));
    EXPECT_EQ(probe.foundInOpen, &probe);
    EXPECT_EQ(&wProbe::Instance(), &probe) << "a second call must not build a second window";
    EXPECT_EQ(events.size(), 4u);
    EXPECT_TRUE(probe.Visible()) << "a window designed visible shows after its Open";
    EXPECT_EQ(probe.Width(), 600);
    EXPECT_EQ(probe.Title(), "Probe");
}

// minSize wins over a smaller design size: 990x265 shows at 1000x700.
TEST_F(WindowTest, ADesignBelowItsMinimumSizeShowsAtTheMinimum) {
    wProbe& probe = wProbe::Instance();
    probe.ApplyDesign({.size = {990, 265}, .minSize = {1000, 700}, .maxSize = {1000, 700}});
    EXPECT_EQ(probe.Width(), 1000);
    EXPECT_EQ(probe.Height(), 700);
}

// A window larger than the screen cannot be centred. Its top left is kept inside the available
// area instead, which every case checks.
TEST_F(WindowTest, ACentredDesignIsCentredOnTheMainScreenWhenFirstShown) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    constexpr auto kCentred = fw::Placement::CentredOnMainScreen;
    struct Case {
        const char* name;
        fw::Placement placement;
        fw::Size size;
        bool centred;
    };
    const Case cases[] = {
        {"placed by the window manager", fw::Placement::WindowManager, {300, 200}, false},
        {"centred", kCentred, {300, 200}, true},
        {"centred, the top left corner kept on a smaller screen",
         kCentred,
         {area.width() + 200, area.height() + 100},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        placedDesign = {.size = c.size, .placement = c.placement};
        wPlaced& window = wPlaced::Instance();
        EXPECT_EQ(ui::FrameOf(window)->size(), QSize(c.size.width, c.size.height));
        EXPECT_EQ(ui::CentredOnMainScreen(window), c.centred);
        EXPECT_TRUE(area.contains(ui::FrameOf(window)->frameGeometry().topLeft()));
        window.Close();
    }
}

// The expected width is 300 in every case. In the last case the 100x80 design is raised to the
// 300x200 minimum.
TEST_F(WindowTest, TheDesignGivesTheFrameItsButtonsAndAFixedSize) {
    const fw::WindowDesign designs[] = {
        {.size = {300, 200}},
        {.size = {300, 200}, .closeButton = false},
        {.size = {300, 200}, .minimizeButton = false},
        {.size = {100, 80}, .minSize = {300, 200}, .maxSize = {300, 200}, .closeButton = false},
    };
    for (const fw::WindowDesign& design : designs) {
        placedDesign = design;
        wPlaced& window = wPlaced::Instance();
        const ui::FrameLook expected{.closeButton = design.closeButton, .minimizeButton = design.minimizeButton};
        EXPECT_EQ(ui::FrameLookOf(window), expected) << design.closeButton << design.minimizeButton;
        EXPECT_EQ(window.Width(), 300);
        window.Close();
    }
}

// The design is applied when the window is first shown. Showing a window that is already visible
// again keeps the position the user moved it to.
TEST_F(WindowTest, AShownWindowStaysWhereTheUserMovedIt) {
    placedDesign = {.size = {300, 200}, .placement = fw::Placement::CentredOnMainScreen};
    wPlaced& window = wPlaced::Instance();
    QWidget* frame = ui::FrameOf(window);
    const QPoint moved = QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(5, 7);
    frame->move(moved);
    window.Show();
    EXPECT_EQ(frame->pos(), moved);
}

// The window can be found until its Close has finished. After that, Instance builds a new window
// and runs Open a second time.
TEST_F(WindowTest, AfterCloseTheNextCallBuildsANewWindow) {
    wProbe& first = wProbe::Instance();
    first.Close();
    EXPECT_EQ(first.foundInClose, &first) << "the window is found until its Close has finished";
    EXPECT_EQ(wProbe::Find(), nullptr);
    wProbe& second = wProbe::Instance();
    EXPECT_NE(&second, &first);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Open"), 2);
}

// Released by the first turn of the event loop after the last handler has returned, and never while
// one runs: a handler may still hold a reference to a window that was closed under it.
TEST_F(WindowTest, AClosedWindowIsReleasedOnceNoHandlerRuns) {
    struct Case {
        const char* name;
        std::function<void(wProbe&)> closeThenRunTheLoop;
    };
    const Case cases[] = {
        {"closed by its own handler, inside another handler",
         [](wProbe& probe) {
             probe.upCloses = true;
             ui::Click(probe.cvCard(0));
         }},
        {"closed outside any handler, the loop run by a handler", [](wProbe& probe) { probe.Close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wProbe& probe = wProbe::Instance();
        // The weak_ptr watches the window's lifetime without keeping it alive.
        const std::weak_ptr<fw::Window> alive = probe.weak_from_this();
        {
            fw::HandlerScope waiting;  // a handler that waits, running the event loop meanwhile
            c.closeThenRunTheLoop(probe);
            // Posted events are delivered while a handler is still running, and the window must
            // survive them.
            QCoreApplication::sendPostedEvents();
            EXPECT_FALSE(alive.expired());
        }
        // Once the handler scope has ended, the next delivery releases the window.
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(alive.expired());
    }
}

// The tick at 100 ms runs once. Close switches the timer to mode 0, and a further 1000 ms plus an
// event pass run no tick and build no window.
TEST_F(WindowTest, ALateTimerTickOfAClosedWindowRunsNothingAndBuildsNoWindow) {
    wProbe& probe = wProbe::Instance();
    probe.tickBuildsWindow = true;
    probe.tmrTick().SetMode(2);
    fw::seams::AdvanceClock(100);
    ASSERT_EQ(probe.ticks, 1);
    probe.Close();
    EXPECT_EQ(probe.tmrTick().Mode(), 0) << "closing stops the window's timers";
    fw::seams::AdvanceClock(1000);
    ui::ProcessEvents();
    EXPECT_EQ(wProbe::Find(), nullptr);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Open"), 1);
}

TEST_F(WindowTest, AClickOnCardKReachesTheHandlerWithIndexK) {
    wProbe& probe = wProbe::Instance();
    for (int k = 0; k < 4; ++k) {
        probe.log.clear();
        // Clicks at the middle of card k: x = 10 + 130k + 60, and y = 70, the middle of 10 to 130.
        ui::ClickAt(probe, 10 + 130 * k + 60, 70);
        EXPECT_EQ(probe.log, (std::vector<std::string>{"down " + std::to_string(k), "up " + std::to_string(k)}));
    }
}

// A hidden card and a disabled card get no press, release, enter or exit.
TEST_F(WindowTest, HiddenAndDisabledCanvasesGetNoMouseEvent) {
    wProbe& probe = wProbe::Instance();
    probe.cvCard(1).SetVisible(false);
    probe.cvCard(2).SetEnabled(false);
    for (int k : {1, 2}) {
        ui::Click(probe.cvCard(k));
        ui::Hover(probe.cvCard(k));
        ui::Leave(probe.cvCard(k));
    }
    EXPECT_TRUE(probe.log.empty()) << probe.log.front();
}

// A refused press gets no MouseUp. An accepted press on card 3 gets its MouseUp even when released
// 40 pixels to the left of the card.
TEST_F(WindowTest, MouseUpFollowsOnlyAnAcceptedMouseDownWhereverItIsReleased) {
    wProbe& probe = wProbe::Instance();
    probe.answerDown = false;
    ui::Click(probe.cvCard(0));
    EXPECT_EQ(probe.log, (std::vector<std::string>{"down 0"}));

    probe.log.clear();
    probe.answerDown = true;
    QWidget* widget = ui::WidgetOf(probe.cvCard(3));
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(-40, 5));
    EXPECT_EQ(probe.log, (std::vector<std::string>{"down 3", "up 3 outside"}));
}

TEST_F(WindowTest, EnterAndExitReachTheHandlers) {
    wProbe& probe = wProbe::Instance();
    ui::Hover(probe.cvCard(2));
    ui::Leave(probe.cvCard(2));
    EXPECT_EQ(probe.log, (std::vector<std::string>{"enter 2", "exit 2"}));
}

// The card reference outlives the window's Close, and a click on it afterwards runs no handler.
TEST_F(WindowTest, NoHandlerRunsAfterTheWindowClosed) {
    wProbe& probe = wProbe::Instance();
    fw::Canvas& card = probe.cvCard(0);
    probe.Close();
    ui::Click(card);
    EXPECT_TRUE(probe.log.empty());
}

}  // namespace
