#pragma once
// How a new board looks before its Open event: the window, the 4 x 4 card grid and the single
// controls, each with its design property list and the board handlers its events go to.
#include <cstdint>

#include "board/BoardLayout.h"
#include "board/wMain.h"
#include "framework/Design.h"
#include "framework/Picture.h"

namespace board_design {

inline constexpr int kCardCount = 16;

// The four mouse handlers a canvas's events go to.
struct MouseRoute {
    bool (wMain::*down)(fw::Canvas&, std::int32_t, std::int32_t);
    void (wMain::*up)(fw::Canvas&, std::int32_t, std::int32_t);
    void (wMain::*enter)(fw::Canvas&);
    void (wMain::*exit)(fw::Canvas&);
};

struct CanvasDesign {
    const char* name;
    int index;
    board_layout::Rect place;
    bool enabled;
    fw::Picture (*picture)();  // set before the design; none for the cards
    const MouseRoute* route;   // none for a canvas without handlers
};

struct LabelDesign {
    const char* name;
    board_layout::Rect place;
    const char* text;
    bool visible;
    double textSize;  // set before the design
};

struct TimerDesign {
    const char* name;
    int period;
    void (wMain::*action)(fw::Timer&);
};

fw::PropertyList WindowProperties();
// The card of a slot: its column gives its Left, its row its Top.
CanvasDesign CardDesign(int slot);
fw::PropertyList CanvasProperties(const CanvasDesign& design);
fw::PropertyList LabelProperties(const LabelDesign& design);
// Every timer starts off.
fw::PropertyList TimerProperties(const TimerDesign& design);

extern const TimerDesign kMusicTimer, kCompareTimer, kEndGameTimer, kClockTimer;
extern const LabelDesign kGuessLabel, kScoreLabel, kClockLabel;
extern const CanvasDesign kPlayAgainSign, kClockArt, kChicken;

}  // namespace board_design
