#include "board/BoardDesign.h"

#include <array>

#include "app/Settings.h"
#include "assets/Resources.h"

namespace board_design {
namespace {

constexpr std::array<int, 4> kColumnLeft{213, 360, 507, 654};
constexpr std::array<int, 4> kRowTop{87, 233, 379, 525};
constexpr int kCardSize = 124;
constexpr fw::Color kYellow{0xFFFF00};

constexpr MouseRoute kCardRoute{&wMain::cvCard_MouseDown, &wMain::cvCard_MouseUp, &wMain::cvCard_MouseEnter,
                                &wMain::cvCard_MouseExit};
constexpr MouseRoute kPlayAgainRoute{&wMain::cvPlayAgain_MouseDown, &wMain::cvPlayAgain_MouseUp,
                                     &wMain::cvPlayAgain_MouseEnter, &wMain::cvPlayAgain_MouseExit};

}  // namespace

const fw::WindowDesign kWindow{.title = "Zeppik's Dovoda Riverede Davi",
                               .size = {1000, 700},
                               .placement = fw::Placement::CentredOnMainScreen,
                               .closeButton = false};

CanvasDesign CardDesign(int slot) {
    return {"cvCard", slot, kColumnLeft[slot % 4], kRowTop[slot / 4], kCardSize, kCardSize, true, nullptr, &kCardRoute};
}

// Every canvas starts hidden until the game needs it.
fw::ControlDesign PlaceOf(const CanvasDesign& design) {
    return {.left = design.left,
            .top = design.top,
            .width = design.width,
            .height = design.height,
            .visible = false,
            .enabled = design.enabled};
}

fw::LabelDesign DesignOf(const LabelDesign& design) {
    return {.place = {design.left, design.top, design.width, design.height, design.visible},
            .text = design.text,
            .style = {.font = settings::kDesignFont, .size = design.textSize},
            .textColor = kYellow,
            .align = fw::TextAlign::Centre};
}

const TimerDesign kMusicTimer{"tmrBackgroundMusic", 1000, &wMain::tmrBackgroundMusic_Action};
const TimerDesign kCompareTimer{"tmrCompare", 1000, &wMain::tmrCompare_Action};
const TimerDesign kEndGameTimer{"tmrEndGame", 100, &wMain::tmrEndGame_Action};
const TimerDesign kClockTimer{"tmrTime", 1000, &wMain::tmrTime_Action};

const LabelDesign kGuessLabel{"stGuesses", 798, 337, 190, 74, "0", true, 50};
const LabelDesign kScoreLabel{"stScore", 43, 116, 144, 74, "0", true, 56};
const LabelDesign kClockLabel{"stTime", 788, 534, 190, 74, "0:00", false, 50};

// The sign parks below the board's lower edge and the chicken right of its right edge.
const CanvasDesign kPlayAgainSign{"cvPlayAgain",   fw::kNoIndex,    304, 705, 419, 119, true,
                                  &pPlayAgainSign, &kPlayAgainRoute};
const CanvasDesign kClockArt{"cvTime", fw::kNoIndex, 784, 439, 190, 243, false, &pTimer, nullptr};
const CanvasDesign kChicken{"cvCluck", fw::kNoIndex, 1066, 189, 240, 149, true, &pCluckingChicken3, nullptr};

}  // namespace board_design
