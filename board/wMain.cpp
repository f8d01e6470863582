#include "board/wMain.h"

#include "app/MenuBar1.h"
#include "assets/Resources.h"
#include "board/BoardDesign.h"

using namespace board_design;

namespace {

// The handlers get the board without owning it: the board owns its controls.
void RouteMouseEvents(wMain& board, fw::Canvas& canvas, const MouseRoute& route) {
    canvas.MouseDown = [&board, down = route.down](fw::Canvas& c, int x, int y) { return (board.*down)(c, x, y); };
    canvas.MouseUp = [&board, up = route.up](fw::Canvas& c, int x, int y) { (board.*up)(c, x, y); };
    canvas.MouseEnter = [&board, enter = route.enter](fw::Canvas& c) { (board.*enter)(c); };
    canvas.MouseExit = [&board, exit = route.exit](fw::Canvas& c) { (board.*exit)(c); };
}

void AddCanvas(wMain& board, const CanvasDesign& design) {
    auto& canvas = board._AddControl<fw::Canvas>(design.name, design.index);
    if (design.picture) canvas.SetBackdrop(design.picture());
    canvas.SetProperties(CanvasProperties(design));
    if (design.route) RouteMouseEvents(board, canvas, *design.route);
}

void AddLabel(wMain& board, const LabelDesign& design) {
    auto& label = board._AddControl<fw::Label>(design.name);
    label.SetTextSize(design.textSize);
    label.SetTextUnit(0);
    label.SetProperties(LabelProperties(design));
}

void AddTimer(wMain& board, const TimerDesign& design) {
    auto& timer = board._AddControl<fw::Timer>(design.name);
    timer.SetProperties(TimerProperties(design));
    timer.Action = [&board, action = design.action](fw::Timer& t) { (board.*action)(t); };
}

}  // namespace

void wMain::Layout() {
    SetBackdrop(pMain());
    SetMenuBar(&MenuBar1::Instance());
    SetProperties(WindowProperties());
}

void wMain::CreateControls() { _CreateControls0(); }

// Creation order is stacking order: the clock label must come after the clock art.
void wMain::_CreateControls0() {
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
