#pragma once
// Controls: named children of a window, made by the window, found by name (and index), and
// released with it.
#include <functional>
#include <memory>
#include <string>

#include "framework/Design.h"
#include "framework/System.h"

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

    // Applies the values in list order; keys a control does not use are ignored.
    void SetProperties(const PropertyList& properties);

protected:
    Control() = default;
    virtual void ApplyProperty(const Property& property);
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
    void ApplyProperty(const Property& property) override;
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

}  // namespace fw
