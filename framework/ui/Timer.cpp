/*
 * Runs a window's timer. Each timer makes, on its first start, a Schedule: a QTimer on the real
 * clock, or an entry in the shared manual clock that seams::AdvanceClock fires in due order.
 * Either calls Fire, which ends a once timer, re-arms a manual repeating one and runs the Action
 * through the window's Dispatch. A guard keeps an Action from running inside itself; a once timer
 * re-armed meanwhile fires right after.
 */
#include "framework/ui/Timer.h"

#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "framework/run/Seams.h"
#include "framework/ui/Window.h"

namespace fw {

// When the timer's period next runs out: on the real clock a QTimer, on a test's manual clock an
// entry that AdvanceClock fires.
struct Timer::Schedule {
    virtual ~Schedule() = default;
    virtual void Start(int periodMs, bool repeating) = 0;
    virtual void Stop() = 0;
};

namespace {

class RealSchedule : public Timer::Schedule {
public:
    // The connection holds the raw owner; the destructor disconnects it, so a destroyed Timer gets
    // no further ticks.
    explicit RealSchedule(Timer* owner) : qtimer_(new QTimer) {
        qtimer_->setTimerType(Qt::PreciseTimer);
        QObject::connect(qtimer_, &QTimer::timeout, [owner] { owner->Fire(); });
    }
    ~RealSchedule() override {
        qtimer_->stop();
        qtimer_->disconnect();
        qtimer_->deleteLater();  // it may be the very timer whose tick is running
    }
    void Start(int periodMs, bool repeating) override {
        qtimer_->setSingleShot(!repeating);
        // A negative period counts as 0, firing on the next pass of the event loop.
        qtimer_->start(std::max(periodMs, 0));
    }
    void Stop() override { qtimer_->stop(); }

private:
    QTimer* qtimer_;
};

struct ManualEntry {
    Timer* timer;
    std::int64_t due;
    std::uint64_t order;  // ties fire in the order they were armed
};

struct ManualClockState {
    bool manual = false;
    std::int64_t now = 0;
    std::uint64_t nextOrder = 0;
    std::vector<ManualEntry> entries;
};

ManualClockState& manualClock() {
    static ManualClockState state;
    return state;
}

class ManualSchedule : public Timer::Schedule {
public:
    explicit ManualSchedule(Timer* owner) : owner_(owner) {}
    ~ManualSchedule() override { Stop(); }
    void Start(int periodMs, bool) override {
        Stop();
        auto& clock = manualClock();
        // Stop first keeps at most one entry per timer. The period is at least 1 ms, so a timer
        // re-armed at 0 while the clock advances is due strictly later (now 100 gives 101), and
        // AdvanceClock cannot loop forever at one instant.
        clock.entries.push_back({owner_, clock.now + std::max(periodMs, 1), clock.nextOrder++});
    }
    void Stop() override {
        auto& entries = manualClock().entries;
        std::erase_if(entries, [this](const ManualEntry& e) { return e.timer == owner_; });
    }

private:
    Timer* owner_;
};

}  // namespace

Timer::Timer() = default;
Timer::~Timer() = default;

void Timer::SetMode(int mode) {
    mode_ = mode;
    Restart();
}

void Timer::SetPeriod(int period) {
    period_ = period;
    if (mode_ != kModeOff) Restart();
}

void Timer::Restart() {
    firePending_ = false;
    if (mode_ == kModeOff) {
        if (schedule_) schedule_->Stop();
        return;
    }
    if (!schedule_) {
        if (seams::ManualClock())
            schedule_ = std::make_unique<ManualSchedule>(this);
        else
            schedule_ = std::make_unique<RealSchedule>(this);
    }
    schedule_->Start(period_, mode_ == kModeMultiple);
}

void Timer::Fire() {
    if (mode_ == kModeSingle) {
        schedule_->Stop();
        if (inAction_) {
            firePending_ = true;  // re-armed by its own Action, which is still running: fires after it
            return;
        }
        mode_ = kModeOff;
    } else if (mode_ == kModeMultiple && seams::ManualClock()) {
        schedule_->Start(period_, true);
    }
    // A repeating timer whose tick comes during its own Action skips that tick.
    if (inAction_) return;
    Window& window = GetWindow();
    if (!window.IsOpen()) return;
    // The Action may close and destroy the window and with it this timer; after that no member may
    // be touched.
    std::weak_ptr<Window> alive = window.weak_from_this();
    inAction_ = true;
    window.Dispatch([this] {
        if (Action) Action(*this);
    });
    if (alive.expired()) return;
    inAction_ = false;
    if (std::exchange(firePending_, false)) schedule_->Start(0, false);  // at once, on the event loop
}

namespace seams {

void UseManualClock(bool manual) {
    auto& clock = manualClock();
    clock.manual = manual;
    clock.entries.clear();
}

bool ManualClock() { return manualClock().manual; }

void AdvanceClock(int milliseconds) {
    auto& clock = manualClock();
    const std::int64_t target = clock.now + milliseconds;
    for (;;) {
        // Earliest due first, ties in arming order. Example: at 0, A and B due 50, A repeating
        // every 30; advancing 100 fires A at 50, B at 50, A at 80, then sets now to 100.
        auto next = std::min_element(clock.entries.begin(), clock.entries.end(), [](const auto& a, const auto& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next == clock.entries.end() || next->due > target) break;
        // now is set before firing, so an Action reads its own due time.
        clock.now = next->due;
        next->timer->Fire();
    }
    clock.now = std::max(clock.now, target);  // an Action may have advanced it further itself
}

}  // namespace seams
}  // namespace fw
