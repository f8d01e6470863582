#pragma once
// A timer of a window: Mode 0 off, 1 once, 2 repeating; Period in milliseconds. Its Action runs on
// the event loop, never inside its own Action, and never after its window has closed. A once timer
// that comes due while its own Action runs (re-armed by it) fires when that Action has returned.
#include <functional>
#include <memory>

#include "framework/ui/Control.h"

namespace fw {

class Timer : public Control {
public:
    enum : int { kModeOff = 0, kModeSingle = 1, kModeMultiple = 2 };

    Timer();
    ~Timer() override;

    int Mode() const { return mode_; }
    // Any mode but 0 (re)starts the countdown from now.
    void SetMode(int mode);
    int Period() const { return period_; }
    // A running timer starts counting its new period from now.
    void SetPeriod(int period);

    std::function<void(Timer&)> Action;

    // The scheduler calls this when the period has run out.
    void Fire();

    struct Schedule;

protected:
    void Attach() override {}

private:
    void Restart();
    int mode_ = kModeOff;
    int period_ = 1000;
    bool inAction_ = false;
    bool firePending_ = false;  // a once timer came due while its own Action ran
    std::unique_ptr<Schedule> schedule_;
};

}  // namespace fw
