#pragma once
// Driving windows and controls the way a user does, headless.
#include <functional>
#include <iosfwd>

#include "framework/ui/Control.h"
#include "framework/ui/Window.h"
#include "support/limits.h"

class QWidget;

namespace ui {

QWidget* WidgetOf(const fw::RectControl& control);
QWidget* FrameOf(const fw::Window& window);

// What the window manager is told of a window's frame.
struct FrameLook {
    bool closeButton = false;
    bool minimizeButton = false;
    bool maximizeButton = false;
    bool resizable = false;  // the frame's size has room to change
    bool operator==(const FrameLook&) const = default;
};
FrameLook FrameLookOf(const fw::Window& window);
void PrintTo(const FrameLook& look, std::ostream* out);
bool CentredOnMainScreen(const fw::Window& window);

// Presses and releases the mouse in the middle of the control's widget, as Qt delivers it.
void Click(fw::RectControl& control);
// Clicks at a point of the window's design area: the topmost visible control there gets it.
void ClickAt(fw::Window& window, int x, int y);
// Queues a press and release in the middle of the control's widget, as the window system hands a
// user's click to Qt: it arrives when the event loop next takes user input.
void QueueClick(fw::RectControl& control);
void Press(fw::RectControl& control);
void Release(fw::RectControl& control);
void Hover(fw::RectControl& control);
void Leave(fw::RectControl& control);

// Runs pending events (timers on the real clock included).
void ProcessEvents();
// How long a test waits for what takes moments on a working machine (support/limits.h).
inline constexpr int kPatienceMs = static_cast<int>(fixtures::kPatience.count());

// Runs events until the condition holds or limitMs has passed; answers the condition.
bool WaitUntil(const std::function<bool()>& condition, int limitMs = kPatienceMs);

}  // namespace ui
