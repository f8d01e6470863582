#pragma once
// Designs: the values a window or a control is built with, applied once while its window builds.
#include <climits>
#include <cstdint>
#include <string>

namespace fw {

struct Color {
    std::uint32_t rgb = 0;  // 0xRRGGBB
    bool operator==(const Color&) const = default;
};

// The index of a control that belongs to no control array.
inline constexpr int kNoIndex = INT32_MIN;

struct Size {
    int width = 0;
    int height = 0;
};

// Where a window first shows.
enum class Placement { WindowManager, CentredOnMainScreen };

// A window. Its design area has a fixed size: the design size, kept within the limits, so a design
// smaller than its minimum shows at the minimum. The user never resizes or maximises it.
struct WindowDesign {
    std::string title{};
    Size size{};
    Size minSize{};
    Size maxSize{INT_MAX, INT_MAX};
    Placement placement = Placement::WindowManager;
    Color backColor{0xFFFFFF};  // behind the backdrop picture, and all of a window without one
    bool visible = true;        // shown once its Open event has run
    bool menuBarVisible = true;
    bool closeButton = true;
    bool minimizeButton = true;
};

// A control's place in its window's design area, and whether it shows and takes the mouse. The
// design of a canvas, and the part that every control's design holds.
struct ControlDesign {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    bool enabled = true;
};

// The font of a control's text; the size is in pixels. No font name, or size 0, keeps the control's
// own.
struct TextStyle {
    std::string font{};
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

enum class TextAlign { Left, Centre, Right };

struct LabelDesign {
    ControlDesign place{};
    std::string text{};
    TextStyle style{};
    Color textColor{};
    TextAlign align = TextAlign::Left;
    bool multiline = false;  // wraps within its width
};

struct CheckBoxDesign {
    ControlDesign place{};
    std::string caption{};
    TextStyle style{};
    bool value = false;
};

struct TextAreaDesign {
    ControlDesign place{};
    std::string text{};
    TextStyle style{};
    Color textColor{};
};

}  // namespace fw
