// The end of a game: the clock stops, a chicken pops up and clucks, and the play-again sign rises
// into the board; a click on the sign leads back to the title screen.
#include <array>
#include <optional>

#include "app/mGlobals.h"
#include "assets/Resources.h"
#include "board/Chime.h"
#include "board/wMain.h"
#include "framework/audio/Sound.h"
#include "title/wSplash.h"

namespace {

// One appearance of the chicken, by the end-game counter; a step changes only what it names.
struct ChickenStep {
    // The iEndGameCounter value at which the step applies; an empty left or visible, or a null
    // frame, leaves that property as it was.
    std::int32_t counter;
    std::optional<int> left;
    int top;
    fw::Picture (*frame)();
    std::optional<bool> visible;
    bool redraw;
};

constexpr int kChickenLeft = 368;
constexpr int kChickenParkedLeft = 1066;  // outside the board

// At 100 ms a tick, nothing happens for ticks 0 to 7; the chicken appears at 0.8 s, shows its
// third frame from 1.0 s to 1.5 s, and is parked off the board at 1.7 s.
constexpr std::array<ChickenStep, 6> kChickenSteps{{
    {8, kChickenLeft, 186, pCluckingChicken1, true, true},
    {9, kChickenLeft, 185, pCluckingChicken2, std::nullopt, true},
    {10, std::nullopt, 185, pCluckingChicken3, std::nullopt, true},
    {15, std::nullopt, 185, pCluckingChicken2, std::nullopt, true},
    {16, kChickenLeft, 186, pCluckingChicken1, std::nullopt, true},
    {17, kChickenParkedLeft, 186, nullptr, false, false},
}};
// The cluck sounds on the same tick as the third frame.
constexpr std::int32_t kClucksAt = 10;
constexpr std::int32_t kLastChickenTick = 17;

constexpr int kEndGamePeriodMs = 100;
constexpr int kSignRisePeriodMs = 1;
constexpr int kSignStep = 2;
constexpr int kSignRestingTop = 419;
constexpr int kSignCentredLeft = 291;

void ApplyChickenStep(fw::Canvas& chicken, const ChickenStep& step) {
    if (step.left) chicken.SetLeft(*step.left);
    chicken.SetTop(step.top);
    if (step.frame) chicken.SetBackdrop(step.frame());
    if (step.visible) chicken.SetVisible(*step.visible);
    if (step.redraw) chicken.Refresh(true);
}

}  // namespace

// The end-game ticks go on from whatever iEndGameCounter already holds; nothing here resets it.
void wMain::mEndGame() {
    tmrTime().SetMode(fw::Timer::kModeOff);
    tmrEndGame().SetPeriod(kEndGamePeriodMs);
    tmrEndGame().SetMode(fw::Timer::kModeMultiple);
}

void wMain::tmrEndGame_Action(fw::Timer& timer) {
    const std::int32_t counter = iEndGameCounter;
    // After tick 17 the period drops to 1 ms and each tick lifts the sign 2 pixels: from its
    // design top of 705 that takes (705 - 419) / 2 = 143 ticks to reach 419.
    if (counter > kLastChickenTick) {
        timer.SetPeriod(kSignRisePeriodMs);
        fw::Canvas& sign = cvPlayAgain();
        if (sign.Top() > kSignRestingTop) {
            sign.SetTop(sign.Top() - kSignStep);
            sign.SetLeft(kSignCentredLeft);
            sign.SetVisible(true);
            sign.Refresh(true);
        } else {
            timer.SetMode(fw::Timer::kModeOff);
            // The 100 ms period is put back for the next start.
            timer.SetPeriod(kEndGamePeriodMs);
        }
    } else {
        for (const ChickenStep& step : kChickenSteps)
            if (step.counter == counter) ApplyChickenStep(cvCluck(), step);
        if (counter == kClucksAt && mGlobals::bSoundOn) sndChicken().Play();
    }
    // Rises on every tick, including those of the sign.
    ++iEndGameCounter;
}

bool wMain::cvPlayAgain_MouseDown(fw::Canvas&, std::int32_t, std::int32_t) { return true; }

void wMain::cvPlayAgain_MouseUp(fw::Canvas&, std::int32_t, std::int32_t) {
    // ChimeThenGoOn runs the event loop, so a second click arriving during the chime returns here
    // instead of leaving twice.
    if (bPlayAgainClicked) return;
    bPlayAgainClicked = true;
    const bool stillOpen = ChimeThenGoOn(*this);
    bPlayAgainClicked = false;
    // Only a board still open after the chime closes and hands over to the title screen.
    if (!stillOpen) return;
    Close();
    wSplash::Instance().Show();
}

void wMain::cvPlayAgain_MouseEnter(fw::Canvas&) {}
void wMain::cvPlayAgain_MouseExit(fw::Canvas&) {}
