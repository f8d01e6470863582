/*
 * Builds the board's controls from the design tables and gives each one an accessor. Layout sets
 * the backdrop, the menu bar and the window design. CreateControls adds the card canvases, timers,
 * labels and the other canvases in a fixed order. Each accessor finds its control by the name its
 * design gave it, so a name here must match the design's.
 */
#include "board/wMain.h"

#include <functional>

#include "app/MenuBar1.h"
#include "assets/Resources.h"
#include "board/BoardDesign.h"

using namespace board_design;

namespace {

// Cards share one name and differ by index; a picture or a mouse route is applied only when the
// design has one.
void AddCanvas(wMain& board, const CanvasDesign& design) {
    auto& canvas = board._AddControl<fw::Canvas>(design.name, design.index);
    if (design.picture) canvas.SetBackdrop(design.picture());
    canvas.ApplyDesign(PlaceOf(design));
    if (design.route) fw::BindMouseEvents(canvas, *design.route);
}

void AddLabel(wMain& board, const LabelDesign& design) {
    board._AddControl<fw::Label>(design.name).ApplyDesign(DesignOf(design));
}

// Every timer starts off.
void AddTimer(wMain& board, const TimerDesign& design) {
    auto& timer = board._AddControl<fw::Timer>(design.name);
    timer.SetMode(fw::Timer::kModeOff);
    timer.SetPeriod(design.period);
    // The board is bound as the object of the design's member action, so the timer's tick calls
    // that member on this board.
    timer.Action = std::bind_front(design.action, &board);
}

}  // namespace

void wMain::Layout() {
    SetBackdrop(pMain());
    SetMenuBar(&MenuBar1::Instance());
    ApplyDesign(kWindow);
}

void wMain::CreateControls() { _CreateControls0(); }

// Creation order is stacking order: the clock label must come after the clock art.
void wMain::_CreateControls0() {
    // Each slot becomes the index of a cvCard, the same index that sCardFace and the play range
    // use.
    for (int slot = 0; slot < kCardCount; ++slot) AddCanvas(*this, CardDesign(slot));
    AddTimer(*this, kMusicTimer);
    AddTimer(*this, kCompareTimer);
    AddTimer(*this, kEndGameTimer);
    AddLabel(*this, kGuessLabel);
    AddTimer(*this, kClockTimer);
    AddCanvas(*this, kPlayAgainSign);
    AddLabel(*this, kScoreLabel);
    AddCanvas(*this, kClockArt);
    AddLabel(*this, kClockLabel);
    AddCanvas(*this, kChicken);
}

// The index is the card's slot.
fw::Canvas& wMain::cvCard(std::int32_t index) { return _ControlByNameIndex<fw::Canvas>("cvCard", index); }
fw::Timer& wMain::tmrBackgroundMusic() { return _ControlByName<fw::Timer>("tmrBackgroundMusic"); }
fw::Timer& wMain::tmrCompare() { return _ControlByName<fw::Timer>("tmrCompare"); }
fw::Timer& wMain::tmrEndGame() { return _ControlByName<fw::Timer>("tmrEndGame"); }
fw::Label& wMain::stGuesses() { return _ControlByName<fw::Label>("stGuesses"); }
fw::Timer& wMain::tmrTime() { return _ControlByName<fw::Timer>("tmrTime"); }
fw::Canvas& wMain::cvPlayAgain() { return _ControlByName<fw::Canvas>("cvPlayAgain"); }
fw::Label& wMain::stScore() { return _ControlByName<fw::Label>("stScore"); }
fw::Canvas& wMain::cvTime() { return _ControlByName<fw::Canvas>("cvTime"); }
fw::Label& wMain::stTime() { return _ControlByName<fw::Label>("stTime"); }
fw::Canvas& wMain::cvCluck() { return _ControlByName<fw::Canvas>("cvCluck"); }

fw::MenuItem& wMain::FileNewGame() { return MenuItemByName("FileNewGame"); }
