#pragma once
// The Qt side of windows, controls, menus and pictures. Only the framework's own sources include
// this header.
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "framework/ui/Control.h"
#include "framework/ui/Menu.h"
#include "framework/ui/Picture.h"
#include "framework/ui/Window.h"

namespace fw {

struct Picture::Data {
    QPixmap pixmap;
};

// Translates the widget's mouse events into the control's own, and releases the widget later so
// that a handler may close the window whose widget it runs in.
struct RectControl::Native : public QObject {
    Native(QWidget* widget, RectControl* owner, bool routesMouse);
    ~Native() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QPointer<QWidget> widget;
    RectControl* owner;
    bool routesMouse;
    bool pressed = false;
};

class WindowFrame;
class WindowContent;

struct Window::Native {
    explicit Native(Window* owner);
    ~Native();

    QPointer<WindowFrame> frame;
    QPointer<WindowContent> content;
    QPointer<QMenuBar> menuBar;
};

// Owned by the item: the windows' menu bars only show them.
struct MenuItem::Native {
    std::unique_ptr<QMenu> menu;      // an item with children
    std::unique_ptr<QAction> action;  // an item that is chosen
};

// The window's top-level widget, and the widget in which its controls live.
QWidget* FrameWidget(const Window& window);
QWidget* ContentWidget(const Window& window);
// The menu, or the action, that shows a menu item; made on first use.
QMenu* MenuOf(MenuItem& item);
QAction* ActionOf(MenuItem& item);
// Moves the window to the front of the framework's window order.
void BringToFront(Window& window);
void ForgetWindow(Window& window);
// Brings the Enabled state of every item up to date: automatic enabling, then the application's
// and the front window's EnableMenuItems events.
void UpdateMenus();

}  // namespace fw
