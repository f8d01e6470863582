#pragma once
// Menus: one tree of named items that every window's menu bar shows. Items are found by name.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fw {

class MenuItem {
public:
    MenuItem();
    virtual ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    std::string Name;
    std::string Text;              // "&" marks the mnemonic
    std::string KeyboardShortcut;  // "Cmd+Q" style; "" for none
    bool AutoEnable = true;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // Appends item as the last child and keeps it.
    MenuItem& Append(std::unique_ptr<MenuItem> item);
    MenuItem* Child(const std::string& name) const;  // a direct child
    MenuItem* _Lookup(const std::string& name);      // anywhere below, itself included
    const std::vector<std::unique_ptr<MenuItem>>& Children() const { return children_; }

    virtual bool IsQuitItem() const { return false; }

    struct Native;
    Native* native() const { return native_.get(); }

private:
    bool enabled_ = true;
    std::vector<std::unique_ptr<MenuItem>> children_;
    std::unique_ptr<Native> native_;
};

// Choosing it ends the run; no handler is bound to it.
class QuitMenuItem : public MenuItem {
public:
    bool IsQuitItem() const override { return true; }
};

// Items that belong in the application's own menu; on this platform they stay where they are
// appended.
class AppleMenuItem : public MenuItem {};
class PrefsMenuItem : public MenuItem {};

class MenuBar : public MenuItem {};

using MenuHandler = std::function<bool()>;

}  // namespace fw
