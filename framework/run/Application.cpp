/*
 * Keeps the one application object in a static initialized on first use and maps menu item names
 * to their handlers; registering replaces and destroys any earlier object, and release destroys it
 * at the end of the run.
 */
#include "framework/run/Application.h"

namespace fw {
namespace {
std::unique_ptr<Application>& appObject() {
    static std::unique_ptr<Application> instance;
    return instance;
}
}  // namespace

void Application::_AddMenuHandler(const std::string& itemName, MenuHandler handler) {
    // A second handler for the same name replaces the first.
    menuHandlers_[itemName] = std::move(handler);
}

const MenuHandler* Application::MenuHandlerFor(const std::string& itemName) const {
    auto found = menuHandlers_.find(itemName);
    return found == menuHandlers_.end() ? nullptr : &found->second;
}

void _RuntimeRegisterAppObject(std::unique_ptr<Application> app) { appObject() = std::move(app); }
Application* _GetAppObject() { return appObject().get(); }
void _RuntimeReleaseAppObject() { appObject().reset(); }

}  // namespace fw
