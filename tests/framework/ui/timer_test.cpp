// Timers: the three modes, restarting, stopping from the Action, no re-entry, and the window's end.
#include <gtest/gtest.h>

#include <QThread>
#include <functional>
#include <string>
#include <vector>

#include "framework/ui/Timer.h"
#include "framework/ui/Window.h"
#include "support/framework_fixture.h"

namespace {

// Tests for fw::Timer. Most use a manual clock advanced with fw::seams::AdvanceClock, and a few
// use the real event loop. wClock is a window that hosts timers, and AddTimer creates a timer and
// sets its Action, its period and then its mode. In these tests mode 0 is stopped, mode 1 fires
// once and then returns to 0, and mode 2 repeats. TimerTest mirrors the clock in now_ so that
// Actions can record when they fired. Several cases check what happens when an Action re-arms,
// stops or advances the clock while it runs.
class wClock : public fw::WindowClass<wClock> {
public:
    void Layout() override { ApplyDesign({.title = "Clock", .size = {100, 100}, .visible = false}); }

    fw::Timer& AddTimer(int mode, int period, std::function<void(fw::Timer&)> action) {
        // Taking the index from the control count gives every timer named "tmr" a distinct index,
        // even when several are added to the same window within one test.
        auto& timer = _AddControl<fw::Timer>("tmr", static_cast<int>(Controls().size()));
        timer.Action = std::move(action);
        // The mode is set last. Each setter restarts the count, so counting starts from when the
        // timer is switched on.
        timer.SetPeriod(period);
        timer.SetMode(mode);
        return timer;
    }
};

class TimerTest : public FrameworkTest {
protected:
    // Advances the manual clock one millisecond at a time; answers the times the Action ran at.
    std::vector<int> StepUntil(int endMs) {
        // Advances one millisecond at a time, so an Action that reads now_ records the exact tick
        // it ran on. The returned vector holds everything recorded since fired_ was last cleared.
        for (; now_ < endMs;) {
            ++now_;
            fw::seams::AdvanceClock(1);
        }
        return fired_;
    }
    // Jumps the clock in one call. Actions use it to act as if they take time to run.
    void Skip(int ms) {
        now_ += ms;
        fw::seams::AdvanceClock(ms);
    }
    // Records absolute times, so tests that use it reset now_ to 0 first.
    std::function<void(fw::Timer&)> Record() {
        return [this](fw::Timer&) { fired_.push_back(now_); };
    }

    int now_ = 0;
    std::vector<int> fired_;
};

// Times are measured from start because now_ carries over between cases. For example, repeating at
// period 100 up to 350 fires at 100, 200 and 300. A once timer ends in mode 0.
TEST_F(TimerTest, ModesFireAsDesigned) {
    struct Case {
        const char* name;
        int mode, period, until;
        std::vector<int> fires;
        int modeAfter;
    };
    const Case cases[] = {
        {"off", 0, 100, 350, {}, 0},
        {"once", 1, 100, 350, {100}, 0},
        {"repeating", 2, 100, 350, {100, 200, 300}, 2},
        {"once, shortest period", 1, 1, 5, {1}, 0},
        {"repeating, shortest period", 2, 1, 4, {1, 2, 3, 4}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fired_.clear();
        const int start = now_;
        fw::Timer& timer = wClock::Instance().AddTimer(c.mode, c.period,
                                                       [this, start](fw::Timer&) { fired_.push_back(now_ - start); });
        EXPECT_EQ(StepUntil(start + c.until), c.fires);
        EXPECT_EQ(timer.Mode(), c.modeAfter);
        // Stopped so that this case's timer cannot record into the next case's fired_.
        timer.SetMode(0);
    }
}

// A single 350 ms advance still catches up to three firings, one for each elapsed period.
TEST_F(TimerTest, OneLongAdvanceFiresARepeatingTimerOncePerPeriod) {
    int count = 0;
    wClock::Instance().AddTimer(2, 100, [&](fw::Timer&) { ++count; });
    fw::seams::AdvanceClock(350);
    EXPECT_EQ(count, 3);
}

// At 50 ms, SetPeriod(1) on a repeating timer restarts counting from 50, so it fires at 51, 52, 53
// (the list is cut to three). Re-setting the same period or mode moves the next firing from 100 to
// 150. SetPeriod does not start a stopped timer.
TEST_F(TimerTest, SettingPeriodOrModeRestartsTheCountFromNow) {
    struct Case {
        const char* name;
        int mode;
        std::function<void(fw::Timer&)> changeAt50;
        std::vector<int> fires;  // up to 160 ms
    };
    const Case cases[] = {
        {"shorter period on a repeating timer", 2, [](fw::Timer& t) { t.SetPeriod(1); }, {51, 52, 53}},
        {"same period on a single timer", 1, [](fw::Timer& t) { t.SetPeriod(100); }, {150}},
        {"same mode on a repeating timer", 2, [](fw::Timer& t) { t.SetMode(2); }, {150}},
        {"period on a stopped timer does not start it", 0, [](fw::Timer& t) { t.SetPeriod(1); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fired_.clear();
        now_ = 0;
        fw::Timer& timer = wClock::Instance().AddTimer(c.mode, 100, Record());
        StepUntil(50);
        c.changeAt50(timer);
        std::vector<int> fires = StepUntil(160);
        if (fires.size() > 3) fires.resize(3);
        EXPECT_EQ(fires, c.fires);
        timer.SetMode(0);
    }
}

// Setting mode 0 inside the Action takes effect right away: over 200 ms at period 10 it fires
// exactly twice.
TEST_F(TimerTest, ModeZeroInsideItsOwnActionStopsIt) {
    int count = 0;
    wClock::Instance().AddTimer(2, 10, [&](fw::Timer& self) {
        if (++count == 2) self.SetMode(0);
    });
    fw::seams::AdvanceClock(200);
    EXPECT_EQ(count, 2);
}

// The first firing at 10 jumps the clock to 35 and runs the background task. The ticks due at 20
// and 30 are not run nested inside it, so the depth stays 1. The next tick keeps the schedule: it
// is due at 40, not at 45 counted from 35.
TEST_F(TimerTest, AnActionThatRunsTheClockIsNotReenteredAndKeepsItsRhythm) {
    int depth = 0, maxDepth = 0, count = 0;
    fw::Timer& timer = wClock::Instance().AddTimer(2, 10, [&](fw::Timer&) {
        maxDepth = std::max(maxDepth, ++depth);
        if (++count == 1) {
            Skip(25);  // due at 20 and 30 meanwhile: both swallowed
            fw::RuntimeBackgroundTask();
        }
        --depth;
    });
    Skip(10);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(maxDepth, 1);
    // 35 ms have passed; the next tick is due at 40.
    Skip(5);
    EXPECT_EQ(count, 2) << "the clock must not run backwards after a nested advance";
    EXPECT_EQ(timer.Mode(), 2);
}

// At 10 the Action re-arms the timer for 20, then moves the clock to 35 while still running. The
// timer does not fire inside its own Action and stays in mode 1. It fires once the Action has
// returned and the clock moves to 36, and then it falls back to mode 0.
TEST_F(TimerTest, AOnceTimerReArmedByItsActionFiresAfterItWhenDueWhileItRuns) {
    int count = 0;
    fw::Timer& timer = wClock::Instance().AddTimer(1, 10, [&](fw::Timer& self) {
        if (++count > 1) return;
        self.SetMode(1);  // once more, due at 20
        Skip(25);         // while the Action still runs
        fw::RuntimeBackgroundTask();
        EXPECT_EQ(self.Mode(), 1) << "still to fire";
    });
    Skip(10);
    EXPECT_EQ(count, 1) << "not inside its own Action";
    EXPECT_EQ(timer.Mode(), 1);
    Skip(1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(timer.Mode(), 0);
    Skip(100);
    EXPECT_EQ(count, 2);
}

// After the re-armed firing has come due at 20, while the Action runs at 35, the mode the Action
// sets last decides what happens. Mode 0 cancels the pending firing. Mode 1 restarts the count at
// 35, so the timer fires at 45.
TEST_F(TimerTest, StoppedOrReArmedAgainByItsActionAfterComingDueItFollowsTheLastWord) {
    struct Case {
        const char* name;
        int modeAtTheEnd;  // what the Action sets after the re-armed firing came due
        std::vector<int> fires;
    };
    const Case cases[] = {
        {"stopped", 0, {10}},
        {"re-armed once more", 1, {10, 45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fired_.clear();
        now_ = 0;
        fw::Timer& timer = wClock::Instance().AddTimer(1, 10, [&](fw::Timer& self) {
            fired_.push_back(now_);
            if (fired_.size() > 1) return;
            self.SetMode(1);
            Skip(25);
            self.SetMode(c.modeAtTheEnd);
        });
        EXPECT_EQ(StepUntil(200), c.fires);
        timer.SetMode(0);
    }
}

// Both timers are due at 10. The first closes the window, which stops the second before it runs
// and sets it to mode 0. Restarting it after the close still runs nothing.
TEST_F(TimerTest, NoActionRunsOnceTheWindowHasClosed) {
    wClock& window = wClock::Instance();
    std::vector<std::string> log;
    window.AddTimer(2, 10, [&](fw::Timer&) {
        log.push_back("closer");
        wClock::Instance().Close();
    });
    fw::Timer& other = window.AddTimer(2, 10, [&](fw::Timer&) { log.push_back("other"); });
    fw::seams::AdvanceClock(10);
    EXPECT_EQ(log, std::vector<std::string>{"closer"}) << "a timer due at the same moment runs after the close";
    EXPECT_EQ(other.Mode(), 0);

    other.SetMode(2);  // restarted by stray code after the close
    fw::seams::AdvanceClock(100);
    EXPECT_EQ(log, std::vector<std::string>{"closer"});
}

class RealClockTimerTest : public FrameworkTest {
protected:
    // Switches these tests to the real clock, so firings come from the Qt event loop.
    void SetUp() override { fw::seams::UseManualClock(false); }
};

// After the first firing, a 30 ms sleep and an event pass show that there is no second one.
TEST_F(RealClockTimerTest, ASingleTimerFiresOnceOnTheEventLoop) {
    int count = 0;
    fw::Timer& timer = wClock::Instance().AddTimer(1, 10, [&](fw::Timer&) { ++count; });
    ASSERT_TRUE(ui::WaitUntil([&] { return count > 0; }));
    EXPECT_EQ(timer.Mode(), 0);
    QThread::msleep(30);
    ui::ProcessEvents();
    EXPECT_EQ(count, 1);
}

// The real-clock version of the re-arm case. With a 1 ms period, the Action runs the event loop
// for about 15 ms, and the re-armed firing comes only after the Action returns.
TEST_F(RealClockTimerTest, AOnceTimerReArmedByItsActionFiresAfterItWhenDueWhileItRuns) {
    int count = 0;
    fw::Timer& timer = wClock::Instance().AddTimer(1, 1, [&](fw::Timer& self) {
        if (++count > 1) return;
        self.SetMode(1);
        for (int i = 0; i < 5; ++i) {
            QThread::msleep(3);
            fw::RuntimeBackgroundTask();
        }
    });
    EXPECT_TRUE(ui::WaitUntil([&] { return count == 2; }));
    EXPECT_EQ(timer.Mode(), 0);
}

// A repeating 1 ms timer whose Action runs the event loop for about 15 ms each time is never
// entered twice at once.
TEST_F(RealClockTimerTest, AnActionThatRunsTheEventLoopIsNotReentered) {
    int depth = 0, maxDepth = 0, count = 0;
    fw::Timer& timer = wClock::Instance().AddTimer(2, 1, [&](fw::Timer&) {
        maxDepth = std::max(maxDepth, ++depth);
        ++count;
        for (int i = 0; i < 5; ++i) {
            QThread::msleep(3);
            fw::RuntimeBackgroundTask();
        }
        --depth;
    });
    ASSERT_TRUE(ui::WaitUntil([&] { return count >= 3; }));
    timer.SetMode(0);
    EXPECT_EQ(maxDepth, 1);
}

}  // namespace
