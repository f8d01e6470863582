// The display checked before the toolkit starts, which would otherwise abort on one that does not open.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "framework/RuntimeInternal.h"
#include "framework/Warning.h"

namespace fw {
namespace {

// The toolkit's X platform, which it takes when no other is named and the session is not a
// Wayland one.
bool ToolkitUsesX() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    const std::string platform = variable("QT_QPA_PLATFORM");
    if (!platform.empty()) return platform.starts_with("xcb");
    return variable("XDG_SESSION_TYPE") != "wayland";
}

// What the routine writes to stderr, caught instead of shown: the X library prints a refusing
// server's reason as a line of its own.
std::string CaughtStderr(const std::function<void()>& routine) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        routine();
        return {};
    }
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(ends[1], STDERR_FILENO);
    routine();
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    ::close(ends[1]);
    std::string caught;
    char buffer[512];
    for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        caught.append(buffer, static_cast<std::size_t>(got));
    ::close(ends[0]);
    while (!caught.empty() && std::isspace(static_cast<unsigned char>(caught.back()))) caught.pop_back();
    return caught;
}

// Whether a connection to the display opens, and if not, why; true when that cannot be tried.
bool XDisplayConnects(const char* display, std::string& reason) {
    void* library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!library) return true;
    using Connect = void* (*)(const char*, int*);
    using Query = int (*)(void*);
    auto connect = reinterpret_cast<Connect>(dlsym(library, "xcb_connect"));
    auto hasError = reinterpret_cast<Query>(dlsym(library, "xcb_connection_has_error"));
    auto disconnect = reinterpret_cast<void (*)(void*)>(dlsym(library, "xcb_disconnect"));
    constexpr int kUnparsableName = 5, kNoSuchScreen = 6;  // the library's own error codes
    int error = 0;
    if (connect && hasError && disconnect) {
        reason = CaughtStderr([&] {
            void* connection = connect(display, nullptr);
            error = hasError(connection);
            disconnect(connection);
        });
    }
    dlclose(library);
    if (error == kUnparsableName) reason = "that is not the name of a display";
    if (error == kNoSuchScreen) reason = "it has no such screen";
    if (error != 0 && reason.empty()) reason = "no X server answers there";
    return error == 0;
}

}  // namespace

bool DisplayOpens() {
    const char* display = std::getenv("DISPLAY");
    std::string reason;
    if (!ToolkitUsesX() || !display || !*display || XDisplayConnects(display, reason)) return true;
    Warn(std::string("display ") + display, "cannot be opened (" + reason + ")");
    return false;
}

}  // namespace fw
