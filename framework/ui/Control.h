#pragma once
// Controls: named children of a window, made by the window, found by name (and index), and
// released with it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/run/System.h"
#include "framework/ui/Design.h"

namespace fw {

class Window;

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    int Index() const { return index_; }
    Window& GetWindow() const { return *window_; }

protected:
    Control() = default;
    // Makes the control's native part inside its window.
    virtual void Attach() = 0;

private:
    friend class Window;
    std::string name_;
    int index_ = kNoIndex;
    Window* window_ = nullptr;
};

// A control with a place on the window. It gets no mouse event while invisible or disabled.
class RectControl : public Control {
public:
    RectControl();
    ~RectControl() override;

    void ApplyDesign(const ControlDesign& design);

    int Left() const;
    void SetLeft(int left);
    int Top() const;
    void SetTop(int top);
    int Width() const;
    void SetWidth(int width);
    int Height() const;
    void SetHeight(int height);
    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    void SetMouseCursor(Cursor cursor);
    // Redraws the control, at once when immediately is true.
    void Refresh(bool immediately = true);

    struct Native;
    Native* native() const { return native_.get(); }

    // Called by the native part; they raise the control's own events through its window.
    virtual bool RaiseMouseDown(int, int) { return false; }
    virtual void RaiseMouseUp(int, int) {}
    virtual void RaiseMouseEnter() {}
    virtual void RaiseMouseExit() {}
    bool AcceptsMouse() const;

protected:
    void SetNative(std::unique_ptr<Native> native);

private:
    std::unique_ptr<Native> native_;
};

// The four mouse events of a control, each bound to a handler of its window that gets the
// control first. MouseUp follows only a MouseDown that answered true, wherever the pointer is
// released.
template <class Self>
class MouseEvents {
public:
    std::function<bool(Self&, int, int)> MouseDown;
    std::function<void(Self&, int, int)> MouseUp;
    std::function<void(Self&)> MouseEnter;
    std::function<void(Self&)> MouseExit;
};

// A control of class Base that raises Self's mouse events through its window's dispatch.
template <class Self, class Base = RectControl>
class WithMouseEvents : public Base, public MouseEvents<Self> {
public:
    bool RaiseMouseDown(int x, int y) override;
    void RaiseMouseUp(int x, int y) override;
    void RaiseMouseEnter() override;
    void RaiseMouseExit() override;

private:
    Self& self() { return static_cast<Self&>(*this); }
};

// A window's handlers of the four mouse events of one of its controls, of class C.
template <class W, class C>
struct MouseHandlers {
    bool (W::*down)(C&, std::int32_t, std::int32_t);
    void (W::*up)(C&, std::int32_t, std::int32_t);
    void (W::*enter)(C&);
    void (W::*exit)(C&);
};

// Routes the control's four mouse events to these handlers of its own window, which they reach
// without owning it: the window owns its controls.
template <class W, class C>
void BindMouseEvents(C& control, const MouseHandlers<W, C>& handlers) {
    W* window = &dynamic_cast<W&>(control.GetWindow());
    control.MouseDown = std::bind_front(handlers.down, window);
    control.MouseUp = std::bind_front(handlers.up, window);
    control.MouseEnter = std::bind_front(handlers.enter, window);
    control.MouseExit = std::bind_front(handlers.exit, window);
}

}  // namespace fw
