// Windows: the implicit instance, the order of the build events, closing, and event routing.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>

#include <string>
#include <vector>

#include "framework/Canvas.h"
#include "framework/Runtime.h"
#include "framework/Seams.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "support/ui.h"

namespace {

std::vector<std::string> events;

class wProbe : public fw::WindowClass<wProbe> {
public:
    wProbe* foundInOpen = nullptr;
    wProbe* foundInClose = nullptr;

    void Layout() override {
        events.push_back("Layout");
        SetProperties({{"Title", std::string("Probe")}, {"Width", 600}, {"Height", 400}, {"Visible", true}});
    }
    void CreateControls() override {
        events.push_back("CreateControls");
        for (int index = 0; index < 4; ++index) {
            auto& card = _AddControl<fw::Canvas>("cvCard", index);
            card.SetProperties({{"Left", 10 + 130 * index}, {"Top", 10}, {"Width", 120}, {"Height", 120}});
            card.MouseDown = [this](fw::Canvas& c, int x, int y) { return cvCard_MouseDown(c, x, y); };
            card.MouseUp = [this](fw::Canvas& c, int x, int y) { cvCard_MouseUp(c, x, y); };
            card.MouseEnter = [this](fw::Canvas& c) { log.push_back("enter " + std::to_string(c.Index())); };
            card.MouseExit = [this](fw::Canvas& c) { log.push_back("exit " + std::to_string(c.Index())); };
        }
        auto& tick = _AddControl<fw::Timer>("tmrTick");
        tick.SetProperties({{"Mode", 0}, {"Period", 100}});
        tick.Action = [this](fw::Timer&) { tmrTick_Action(); };
    }
    void AddMenuHandlers() override { events.push_back("AddMenuHandlers"); }
    void Event_Open() override {
        events.push_back("Open");
        foundInOpen = &wProbe::Instance();
    }
    void Event_Close() override {
        events.push_back("Close");
        foundInClose = wProbe::Find();
    }

    fw::Canvas& cvCard(int index) { return _ControlByNameIndex<fw::Canvas>("cvCard", index); }
    fw::Timer& tmrTick() { return _ControlByName<fw::Timer>("tmrTick"); }

    bool cvCard_MouseDown(fw::Canvas& card, int, int) {
        log.push_back("down " + std::to_string(card.Index()));
        return answerDown;
    }
    void cvCard_MouseUp(fw::Canvas& card, int x, int) {
        log.push_back("up " + std::to_string(card.Index()) + (x < 0 || x >= card.Width() ? " outside" : ""));
    }
    void tmrTick_Action() {
        ++ticks;
        if (tickBuildsWindow) wProbe::Instance();
    }

    std::vector<std::string> log;
    bool answerDown = true;
    bool tickBuildsWindow = false;
    int ticks = 0;
};

// A window of the size and placement that a test designs; the placement comes first, as in the game.
struct PlacedDesign {
    int placement = 0;
    int width = 300;
    int height = 200;
};
PlacedDesign placedDesign;

class wPlaced : public fw::WindowClass<wPlaced> {
public:
    void Layout() override {
        SetProperties({{"Placement", placedDesign.placement},
                       {"Width", placedDesign.width},
                       {"Height", placedDesign.height},
                       {"Visible", true}});
    }
};

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        events.clear();
        fw::seams::UseManualClock(true);
    }
    void TearDown() override {
        fw::RuntimeEnd({});
        fw::seams::Reset();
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

TEST_F(WindowTest, ADesignBelowItsMinimumSizeShowsAtTheMinimum) {
    wProbe& probe = wProbe::Instance();
    probe.SetProperties({{"Width", 990}, {"Height", 265}, {"MinWidth", 1000}, {"MinHeight", 700},
                         {"MaxWidth", 1000}, {"MaxHeight", 700}});
    EXPECT_EQ(probe.Width(), 1000);
    EXPECT_EQ(probe.Height(), 700);
}

TEST_F(WindowTest, PlacementTwoCentresTheWindowOnTheMainScreenWhenFirstShown) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* name;
        PlacedDesign design;
        bool centred;
    };
    const Case cases[] = {
        {"the framework's default placement", {0, 300, 200}, false},
        {"centred", {2, 300, 200}, true},
        {"centred, the top left corner kept on a smaller screen", {2, area.width() + 200, area.height() + 100}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        placedDesign = c.design;
        wPlaced& window = wPlaced::Instance();
        EXPECT_EQ(ui::FrameOf(window)->size(), QSize(c.design.width, c.design.height));
        // The border is not known before the window first shows: centred to within it.
        const QRect frame = ui::FrameOf(window)->frameGeometry();
        const QPoint offCentre = frame.center() - area.center();
        const int border = frame.width() - c.design.width;
        EXPECT_EQ(offCentre.manhattanLength() <= border, c.centred) << offCentre.x() << ", " << offCentre.y();
        EXPECT_TRUE(area.contains(frame.topLeft()));
        window.Close();
    }
}

TEST_F(WindowTest, AShownWindowStaysWhereTheUserMovedIt) {
    placedDesign = {2, 300, 200};
    wPlaced& window = wPlaced::Instance();
    QWidget* frame = ui::FrameOf(window);
    const QPoint moved = QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(5, 7);
    frame->move(moved);
    window.Show();
    EXPECT_EQ(frame->pos(), moved);
}

TEST_F(WindowTest, AfterCloseTheNextCallBuildsANewWindow) {
    wProbe& first = wProbe::Instance();
    first.Close();
    EXPECT_EQ(first.foundInClose, &first) << "the window is found until its Close has finished";
    EXPECT_EQ(wProbe::Find(), nullptr);
    wProbe& second = wProbe::Instance();
    EXPECT_NE(&second, &first);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Open"), 2);
}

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
        ui::ClickAt(probe, 10 + 130 * k + 60, 70);
        EXPECT_EQ(probe.log, (std::vector<std::string>{"down " + std::to_string(k), "up " + std::to_string(k)}));
    }
}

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

TEST_F(WindowTest, NoHandlerRunsAfterTheWindowClosed) {
    wProbe& probe = wProbe::Instance();
    fw::Canvas& card = probe.cvCard(0);
    probe.Close();
    ui::Click(card);
    EXPECT_TRUE(probe.log.empty());
}

}  // namespace
