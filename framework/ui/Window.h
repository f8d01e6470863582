#pragma once
// Windows. Each window class has one implicit instance: found from the start of its construction
// until its Close event has finished, and built anew by the next call after that. A window owns
// its controls; closing it stops its timers, and no handler of a closed window runs again.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/run/System.h"
#include "framework/ui/Control.h"
#include "framework/ui/Menu.h"
#include "framework/ui/Picture.h"

namespace fw {

class Window : public std::enable_shared_from_this<Window> {
public:
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The build events, raised by Constructor in this order.
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void AddMenuHandlers() {}
    virtual void Event_Open() {}
    // Raised by Close; the window is still found by its class while it runs.
    virtual void Event_Close() {}
    // Raised while this window is in front, whenever the menus are brought up to date.
    virtual void Event_EnableMenuItems() {}
    // The window manager asks the window to close (Alt+F4, the title bar). Closes by default.
    virtual void Event_WindowManagerClose() { Close(); }

    // Raises Layout, CreateControls, AddMenuHandlers and Open. During start-up, Open waits until
    // the application's Open event has run. A window designed Visible is shown after its Open.
    void Constructor();
    // Shows the window, restored if minimised, in front. The first time, a window designed to be
    // centred on the main screen is put there; any other is placed by the window manager.
    void Show();
    void Close();
    // From Constructor until Close begins: the window takes events.
    bool IsOpen() const { return state_ == State::Open || state_ == State::Building; }
    bool IsClosed() const { return state_ == State::Closing || state_ == State::Closed; }

    Picture Backdrop() const { return backdrop_; }
    void SetBackdrop(const Picture& picture);
    MenuBar* GetMenuBar() const { return menuBar_; }
    void SetMenuBar(MenuBar* menuBar);
    std::string Title() const;
    void SetTitle(const std::string& title);
    void SetMouseCursor(Cursor cursor);
    int Width() const;
    int Height() const;
    bool Visible() const;
    // Applied by Layout, after the backdrop and the menu bar.
    void ApplyDesign(const WindowDesign& design);

    // Makes a control of class T, adds it under its name (and index) and answers it.
    template <class T>
    T& _AddControl(const std::string& name, int index = kNoIndex) {
        auto control = std::make_unique<T>();
        T& added = *control;
        AdoptControl(std::move(control), name, index);
        return added;
    }
    template <class T>
    T& _ControlByName(const std::string& name) const {
        return dynamic_cast<T&>(FindControl(name, kNoIndex));
    }
    template <class T>
    T& _ControlByNameIndex(const std::string& name, int index) const {
        return dynamic_cast<T&>(FindControl(name, index));
    }
    const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

    void _AddMenuHandler(const std::string& itemName, MenuHandler handler);
    const MenuHandler* MenuHandlerFor(const std::string& itemName) const;
    // An item of this window's menu bar, by name; the framework's error when there is none.
    MenuItem& MenuItemByName(const std::string& itemName) const;

    // Runs an event handler of this window: not at all once the window has closed, and with the
    // window kept alive until the handler returns. An exception that escapes it goes to the
    // last-resort handler.
    void Dispatch(const std::function<void()>& handler);
    bool DispatchForResult(const std::function<bool()>& handler);

    struct Native;
    Native* native() const { return native_.get(); }

protected:
    Window();

private:
    enum class State { New, Building, Open, Closing, Closed };
    void AdoptControl(std::unique_ptr<Control> control, const std::string& name, int index);
    Control& FindControl(const std::string& name, int index) const;
    void RaiseOpen();
    void StopTimers();

    State state_ = State::New;
    bool designedVisible_ = false;
    Placement placement_ = Placement::WindowManager;
    bool shownBefore_ = false;
    Picture backdrop_;
    MenuBar* menuBar_ = nullptr;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<std::pair<std::string, MenuHandler>> menuHandlers_;
    std::unique_ptr<Native> native_;

    friend class WindowRegistry;
};

// The registry of implicit instances, by window class.
class WindowRegistry {
public:
    static Window* Find(std::type_index windowClass);
    static void Register(std::type_index windowClass, std::shared_ptr<Window> window);
    // Drops the registry's hold once the window's Close has finished; the window itself is
    // released when the event loop next runs.
    static void Unregister(const Window& window);
    static std::vector<Window*> OpenWindows();
};

template <class T>
class WindowClass : public Window {
public:
    // The open window of this class, or a new one, built and opened.
    static T& Instance() {
        if (T* open = Find()) return *open;
        auto window = std::make_shared<T>();
        WindowRegistry::Register(typeid(T), window);
        window->Constructor();
        return *window;
    }
    // The open window of this class, or nullptr; never builds one.
    static T* Find() { return static_cast<T*>(WindowRegistry::Find(typeid(T))); }
};

// The window in front (the last one shown or activated that is still open), or nullptr.
Window* FrontWindow();

}  // namespace fw
