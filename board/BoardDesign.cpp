#include "board/BoardDesign.h"

#include <string>

#include "assets/Resources.h"

namespace board_design {
namespace {

constexpr fw::Color kYellow{0xFFFF00};

constexpr MouseRoute kCardRoute{&wMain::cvCard_MouseDown, &wMain::cvCard_MouseUp, &wMain::cvCard_MouseEnter,
                                &wMain::cvCard_MouseExit};
constexpr MouseRoute kPlayAgainRoute{&wMain::cvPlayAgain_MouseDown, &wMain::cvPlayAgain_MouseUp,
                                     &wMain::cvPlayAgain_MouseEnter, &wMain::cvPlayAgain_MouseExit};

}  // namespace

fw::PropertyList WindowProperties() {
    return {{"Placement", 2},
            {"Width", 1000},
            {"Height", 700},
            {"MinWidth", 1000},
            {"MinHeight", 700},
            {"MaxWidth", 1000},
            {"MaxHeight", 700},
            {"HasBackColor", false},
            {"BackColor", fw::Color{0xFFFFFF}},
            {"Title", std::string("Zeppik's Dovoda Riverede Davi")},
            {"Visible", true},
            {"MenuBarVisible", true},
            {"CloseButton", false},
            {"Resizeable", false},
            {"MaximizeButton", false},
            {"MinimizeButton", true}};
}

CanvasDesign CardDesign(int slot) {
    using namespace board_layout;
    return {"cvCard", slot, {kColumnLeft[slot % 4], kRowTop[slot / 4], kCardSize, kCardSize}, true, nullptr, &kCardRoute};
}

// Every canvas starts hidden until the game needs it.
fw::PropertyList CanvasProperties(const CanvasDesign& design) {
    return {{"Left", design.place.left},     {"Top", design.place.top}, {"Width", design.place.width},
            {"Height", design.place.height}, {"Visible", false},        {"Enabled", design.enabled}};
}

fw::PropertyList LabelProperties(const LabelDesign& design) {
    return {{"Left", design.place.left},
            {"Top", design.place.top},
            {"Width", design.place.width},
            {"Height", design.place.height},
            {"Text", std::string(design.text)},
            {"TextAlign", 1},
            {"TextColor", kYellow},
            {"Multiline", false},
            {"Enabled", true},
            {"Visible", design.visible},
            {"Transparent", false},
            {"TextFont", std::string("Geneva")},
            {"Bold", false},
            {"Italic", false},
            {"Underline", false}};
}

fw::PropertyList TimerProperties(const TimerDesign& design) { return {{"Mode", 0}, {"Period", design.period}}; }

const TimerDesign kMusicTimer{"tmrBackgroundMusic", 1000, &wMain::tmrBackgroundMusic_Action};
const TimerDesign kCompareTimer{"tmrCompare", 1000, &wMain::tmrCompare_Action};
const TimerDesign kEndGameTimer{"tmrEndGame", 100, &wMain::tmrEndGame_Action};
const TimerDesign kClockTimer{"tmrTime", 1000, &wMain::tmrTime_Action};

const LabelDesign kGuessLabel{"stGuesses", board_layout::kGuessLabel, "0", true, 50};
const LabelDesign kScoreLabel{"stScore", board_layout::kScoreLabel, "0", true, 56};
const LabelDesign kClockLabel{"stTime", board_layout::kClockLabel, "0:00", false, 50};

const CanvasDesign kPlayAgainSign{
    "cvPlayAgain", fw::kNoIndex, board_layout::kPlayAgainSign, true, &pPlayAgainSign, &kPlayAgainRoute};
const CanvasDesign kClockArt{"cvTime", fw::kNoIndex, board_layout::kClockArt, false, &pTimer, nullptr};
const CanvasDesign kChicken{"cvCluck", fw::kNoIndex, board_layout::kChicken, true, &pCluckingChicken3, nullptr};

}  // namespace board_design
