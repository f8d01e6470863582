#include <algorithm>
#include <map>

#include "framework/run/Application.h"
#include "framework/run/RuntimeInternal.h"
#include "framework/ui/Native.h"

namespace fw {
namespace {

struct Registry {
    std::map<std::type_index, std::shared_ptr<Window>> implicit;
    std::vector<std::shared_ptr<Window>> closed;  // released when the event loop next runs
    std::vector<Window*> frontToBack;
};

// Never destroyed: an exit() from inside the event loop (the toolkit's, when the display goes) would
// otherwise release the windows while the registry they reach from their destructors is half gone.
Registry& registry() {
    static Registry* instance = new Registry;
    return *instance;
}

// Never while a handler runs: it may still hold a reference to a window it closed, or that an
// accessor built and handed back.
void ReleaseClosedLater() {
    WhenNoHandlerRuns([] { registry().closed.clear(); });
}

}  // namespace

Window* WindowRegistry::Find(std::type_index windowClass) {
    auto& implicit = registry().implicit;
    auto found = implicit.find(windowClass);
    return found == implicit.end() ? nullptr : found->second.get();
}

void WindowRegistry::Register(std::type_index windowClass, std::shared_ptr<Window> window) {
    registry().implicit[windowClass] = std::move(window);
}

void WindowRegistry::Unregister(const Window& window) {
    auto& implicit = registry().implicit;
    for (auto it = implicit.begin(); it != implicit.end(); ++it) {
        if (it->second.get() != &window) continue;
        registry().closed.push_back(std::move(it->second));
        implicit.erase(it);
        ReleaseClosedLater();
        return;
    }
}

std::vector<Window*> WindowRegistry::OpenWindows() {
    std::vector<Window*> open;
    for (const auto& [windowClass, window] : registry().implicit)
        if (window->IsOpen()) open.push_back(window.get());
    return open;
}

void BringToFront(Window& window) {
    auto& order = registry().frontToBack;
    std::erase(order, &window);
    order.insert(order.begin(), &window);
    UpdateMenus();
}

void ForgetWindow(Window& window) {
    auto& order = registry().frontToBack;
    const bool wasFront = !order.empty() && order.front() == &window;
    std::erase(order, &window);
    if (wasFront && window.IsClosed()) UpdateMenus();
}

Window* FrontWindow() {
    for (Window* window : registry().frontToBack)
        if (window->IsOpen()) return window;
    return nullptr;
}

void CloseAllWindows() {
    // Bounded, in case a Close event opens another window.
    for (int i = 0; i < 64; ++i) {
        Window* front = FrontWindow();
        if (!front) break;
        front->Close();
    }
    // Held, since one window's Close may close another and let the event loop release it.
    std::vector<std::shared_ptr<Window>> rest;
    for (Window* window : WindowRegistry::OpenWindows()) rest.push_back(window->shared_from_this());
    for (const auto& window : rest) window->Close();
}

void ReleaseClosedWindows() { registry().closed.clear(); }

}  // namespace fw
