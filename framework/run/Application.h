#pragma once
// The application object: one per run, registered at start-up and found again by every part of
// the program.
#include <map>
#include <memory>
#include <string>

#include "framework/files/Files.h"
#include "framework/ui/Menu.h"

namespace fw {

class Application {
public:
    Application() = default;
    virtual ~Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Raised once, after start-up and before the first window's Open event.
    virtual void Event_Open() {}
    // Raised with the front window's own whenever the menus are brought up to date.
    virtual void Event_EnableMenuItems() {}

    MenuBar* GetMenuBar() const { return menuBar_; }
    void SetMenuBar(MenuBar* menuBar) { menuBar_ = menuBar; }

    void _AddMenuHandler(const std::string& itemName, MenuHandler handler);
    const MenuHandler* MenuHandlerFor(const std::string& itemName) const;

    FolderItem ExecutableFile() const { return fw::ExecutableFile(); }

private:
    MenuBar* menuBar_ = nullptr;
    std::map<std::string, MenuHandler> menuHandlers_;
};

void _RuntimeRegisterAppObject(std::unique_ptr<Application> app);
Application* _GetAppObject();
// Drops the application object at the end of a run.
void _RuntimeReleaseAppObject();

}  // namespace fw
