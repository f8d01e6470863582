/*
 * Builds the board's designs from board_layout's rectangles: the window, a card for each slot, the
 * timers, labels and single canvases, each tied to wMain handlers through a mouse route or
 * member-function pointer. PlaceOf turns a canvas design into the framework's design and starts
 * every canvas hidden; DesignOf gives every label the same centred yellow text in the settings'
 * design font. Cards carry no picture and share one route, while the play-again sign, clock art
 * and chicken name their picture functions.
 */
#include "board/BoardDesign.h"

#include "app/Settings.h"
#include "assets/Resources.h"

namespace board_design {
namespace {

// The one text colour, given to every label by DesignOf.
constexpr fw::Color kYellow{0xFFFF00};

// Static routes outlive every design that points at them; all 16 cards share this one and are told
// apart by their index.
constexpr MouseRoute kCardRoute{&wMain::cvCard_MouseDown, &wMain::cvCard_MouseUp, &wMain::cvCard_MouseEnter,
                                &wMain::cvCard_MouseExit};
constexpr MouseRoute kPlayAgainRoute{&wMain::cvPlayAgain_MouseDown, &wMain::cvPlayAgain_MouseUp,
                                     &wMain::cvPlayAgain_MouseEnter, &wMain::cvPlayAgain_MouseExit};

}  // namespace

const fw::WindowDesign kWindow{.title = "Zeppik's Dovoda Riverede Davi",
                               .size = {1000, 700},
                               .placement = fw::Placement::CentredOnMainScreen,
                               .closeButton = false};

// Slot must be 0 to 15, as it indexes the 4-entry column and row arrays: slot 6 gives column 2,
// row 1, so left 507, top 233.
CanvasDesign CardDesign(int slot) {
    using namespace board_layout;
    return {"cvCard", slot,    {kColumnLeft[slot % 4], kRowTop[slot / 4], kCardSize, kCardSize},
            true,     nullptr, &kCardRoute};
}

// Every canvas starts hidden until the game needs it.
fw::ControlDesign PlaceOf(const CanvasDesign& design) {
    // Visibility is always false here; only enabled is copied from the design.
    return {.left = design.place.left,
            .top = design.place.top,
            .width = design.place.width,
            .height = design.place.height,
            .visible = false,
            .enabled = design.enabled};
}

fw::LabelDesign DesignOf(const LabelDesign& design) {
    // The label's own visible flag rides in its place, which is how the clock label starts hidden.
    return {.place = {design.place.left, design.place.top, design.place.width, design.place.height, design.visible},
            .text = design.text,
            .style = {.font = settings::kDesignFont, .size = design.textSize},
            .textColor = kYellow,
            .align = fw::TextAlign::Centre};
}

const TimerDesign kMusicTimer{"tmrBackgroundMusic", 1000, &wMain::tmrBackgroundMusic_Action};
const TimerDesign kCompareTimer{"tmrCompare", 1000, &wMain::tmrCompare_Action};
// Its 100 ms matches the period mEndGame sets again before starting it.
const TimerDesign kEndGameTimer{"tmrEndGame", 100, &wMain::tmrEndGame_Action};
const TimerDesign kClockTimer{"tmrTime", 1000, &wMain::tmrTime_Action};

const LabelDesign kGuessLabel{"stGuesses", board_layout::kGuessLabel, "0", true, 50};
const LabelDesign kScoreLabel{"stScore", board_layout::kScoreLabel, "0", true, 56};
const LabelDesign kClockLabel{"stTime", board_layout::kClockLabel, "0:00", false, 50};

// Single controls carry fw::kNoIndex, as they belong to no control array.
const CanvasDesign kPlayAgainSign{"cvPlayAgain", fw::kNoIndex,    board_layout::kPlayAgainSign,
                                  true,          &pPlayAgainSign, &kPlayAgainRoute};
const CanvasDesign kClockArt{"cvTime", fw::kNoIndex, board_layout::kClockArt, false, &pTimer, nullptr};
// Its rectangle lies right of the board, so the chicken is out of sight until the end-game steps
// move it in.
const CanvasDesign kChicken{"cvCluck", fw::kNoIndex, board_layout::kChicken, true, &pCluckingChicken3, nullptr};

}  // namespace board_design
