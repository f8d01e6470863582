/*
 * Connects the menu item tree to Qt and keeps its enabled states current. Each item gets a QMenu
 * if it has children or a QAction if not, made on first use and owned by the item. Before a menu
 * opens, and again before a chosen item acts, UpdateMenus recomputes Enabled for the whole bar. A
 * chosen item runs the quit path, or else the front window's handler for its Name, or else the
 * application's.
 */
#include <QAction>
#include <QKeySequence>

#include "framework/run/Application.h"
#include "framework/run/Runtime.h"
#include "framework/run/RuntimeInternal.h"
#include "framework/ui/Native.h"

namespace fw {
namespace {

// Qt calls the command key Ctrl, so every "Cmd+" becomes "Ctrl+": "Cmd+Shift+S" gives
// "Ctrl+Shift+S".
QString qtShortcut(const std::string& shortcut) {
    QString text = QString::fromStdString(shortcut);
    text.replace("Cmd+", "Ctrl+");
    return text;
}

bool hasHandler(const MenuItem& item) {
    if (Window* front = FrontWindow(); front && front->MenuHandlerFor(item.Name)) return true;
    Application* app = _GetAppObject();
    return app && app->MenuHandlerFor(item.Name);
}

// Without its own event, an item that can act is enabled: a menu, the quit item, or an item
// that the front window or the application handles.
void autoEnable(MenuItem& item) {
    // An item with AutoEnable off keeps its state, but its children are still visited.
    if (item.AutoEnable) item.SetEnabled(!item.Children().empty() || item.IsQuitItem() || hasHandler(item));
    for (const auto& child : item.Children()) autoEnable(*child);
}

void choose(MenuItem& item) {
    // States are refreshed first, so an item disabled since its menu opened does nothing, also
    // when reached by its shortcut.
    UpdateMenus();
    if (!item.Enabled()) return;
    // The quit item is checked before any handler, so a handler under its name never runs.
    if (item.IsQuitItem()) {
        QuitByUser();  // each window's Close event runs, so unsaved settings are saved
        return;
    }
    const std::string name = item.Name;
    // The front window's handler wins over the application's; its bool result is ignored here.
    if (Window* front = FrontWindow()) {
        if (const MenuHandler* handler = front->MenuHandlerFor(name)) {
            front->Dispatch([handler] { (*handler)(); });
            return;
        }
    }
    if (Application* app = _GetAppObject())
        if (const MenuHandler* handler = app->MenuHandlerFor(name)) RunWithLastResort([handler] { (*handler)(); });
}

}  // namespace

MenuItem::MenuItem() : native_(std::make_unique<Native>()) {}

MenuItem::~MenuItem() = default;

void MenuItem::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (native_->action) native_->action->setEnabled(enabled);
    if (native_->menu) native_->menu->setEnabled(enabled);
}

// If this item's QMenu already exists, the child's menu or action is added at once; otherwise
// MenuOf adds all children when it builds the menu.
MenuItem& MenuItem::Append(std::unique_ptr<MenuItem> item) {
    MenuItem& appended = *item;
    children_.push_back(std::move(item));
    if (native_->menu) {
        if (appended.children_.empty())
            native_->menu->addAction(ActionOf(appended));
        else
            native_->menu->addMenu(MenuOf(appended));
    }
    return appended;
}

MenuItem* MenuItem::Child(const std::string& name) const {
    for (const auto& child : children_)
        if (child->Name == name) return child.get();
    return nullptr;
}

// Depth-first in append order, so when names repeat the first match wins.
MenuItem* MenuItem::_Lookup(const std::string& name) {
    if (Name == name) return this;
    for (const auto& child : children_)
        if (MenuItem* found = child->_Lookup(name)) return found;
    return nullptr;
}

// Built once and kept in the item, so every window's menu bar shows the same QMenu.
QMenu* MenuOf(MenuItem& item) {
    MenuItem::Native& native = *item.native();
    if (native.menu) return native.menu.get();
    native.menu = std::make_unique<QMenu>(QString::fromStdString(item.Text));
    native.menu->setObjectName(QString::fromStdString(item.Name));
    QObject::connect(native.menu.get(), &QMenu::aboutToShow, [] { UpdateMenus(); });
    for (const auto& child : item.Children()) {
        if (child->Children().empty())
            native.menu->addAction(ActionOf(*child));
        else
            native.menu->addMenu(MenuOf(*child));
    }
    return native.menu.get();
}

QAction* ActionOf(MenuItem& item) {
    MenuItem::Native& native = *item.native();
    if (native.action) return native.action.get();
    native.action = std::make_unique<QAction>(QString::fromStdString(item.Text));
    native.action->setObjectName(QString::fromStdString(item.Name));
    native.action->setEnabled(item.Enabled());
    if (!item.KeyboardShortcut.empty()) {
        native.action->setShortcut(QKeySequence(qtShortcut(item.KeyboardShortcut)));
        native.action->setShortcutContext(Qt::ApplicationShortcut);
    }
    // Capturing the item by reference holds because the item owns the action.
    QObject::connect(native.action.get(), &QAction::triggered, [&item] { choose(item); });
    return native.action.get();
}

void UpdateMenus() {
    Application* app = _GetAppObject();
    if (!app || !app->GetMenuBar()) return;
    // Automatic enabling runs first so both events can override it; the front window's event runs
    // last.
    autoEnable(*app->GetMenuBar());
    RunWithLastResort([app] { app->Event_EnableMenuItems(); });
    if (Window* front = FrontWindow()) front->Dispatch([front] { front->Event_EnableMenuItems(); });
}

}  // namespace fw
