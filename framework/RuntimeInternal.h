#pragma once
// The run's own machinery, shared by the framework's sources.
#include <functional>

namespace fw {

// Runs an event handler. An exception that escapes it ends up here: a line on stderr and the end
// of the run with exit code 1.
void RunWithLastResort(const std::function<void()>& handler);
// True while an event handler or a window's build runs (nested ones included).
bool HandlerRunning();
struct HandlerScope {
    HandlerScope();
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};
// Runs routine once the application's Open event has run (at once when it already has).
void DeferUntilApplicationOpen(std::function<void()> routine);
// Closes every open window, front first, so each one's Close event runs.
void CloseAllWindows();
// Releases closed windows now rather than when the event loop next runs.
void ReleaseClosedWindows();

}  // namespace fw
