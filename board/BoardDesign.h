#pragma once
// How a new board looks before its Open event: the window, the 4 x 4 card grid and the single
// controls, each with its design and the board handlers its events go to.

#include "board/BoardLayout.h"
#include "board/wMain.h"
#include "framework/ui/Design.h"
#include "framework/ui/Picture.h"

namespace board_design {

inline constexpr int kCardCount = 16;

using MouseRoute = fw::MouseHandlers<wMain, fw::Canvas>;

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
    double textSize;
};

struct TimerDesign {
    const char* name;
    int period;
    void (wMain::*action)(fw::Timer&);
};

extern const fw::WindowDesign kWindow;
// The card of a slot: its column gives its Left, its row its Top.
CanvasDesign CardDesign(int slot);
// The framework's designs of a canvas and of a label: every canvas starts hidden, and the labels
// share their look.
fw::ControlDesign PlaceOf(const CanvasDesign& design);
fw::LabelDesign DesignOf(const LabelDesign& design);

extern const TimerDesign kMusicTimer, kCompareTimer, kEndGameTimer, kClockTimer;
extern const LabelDesign kGuessLabel, kScoreLabel, kClockLabel;
extern const CanvasDesign kPlayAgainSign, kClockArt, kChicken;

}  // namespace board_design
