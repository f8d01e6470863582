// The display checked before the toolkit starts, which would otherwise abort on one that does not open.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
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

// The X connection library's entry points, reached at run time so that a build for another platform
// needs none of it.
struct XcbCalls {
    void* library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    void* (*connect)(const char*, int*) = nullptr;
    int (*hasError)(void*) = nullptr;
    void (*disconnect)(void*) = nullptr;

    XcbCalls() {
        if (!library) return;
        connect = reinterpret_cast<void* (*)(const char*, int*)>(dlsym(library, "xcb_connect"));
        hasError = reinterpret_cast<int (*)(void*)>(dlsym(library, "xcb_connection_has_error"));
        disconnect = reinterpret_cast<void (*)(void*)>(dlsym(library, "xcb_disconnect"));
    }
    ~XcbCalls() {
        if (library) dlclose(library);
    }
    XcbCalls(const XcbCalls&) = delete;
    XcbCalls& operator=(const XcbCalls&) = delete;
    bool Usable() const { return connect && hasError && disconnect; }
};

std::string ReasonFor(int error, std::string printed) {
    constexpr int kUnparsableName = 5, kNoSuchScreen = 6;  // the library's own error codes
    if (error == kUnparsableName) return "that is not the name of a display";
    if (error == kNoSuchScreen) return "it has no such screen";
    if (printed.empty()) return "no X server answers there";
    return printed;
}

}  // namespace

struct CheckedDisplay::Connection {
    XcbCalls xcb;
    void* handle = nullptr;

    ~Connection() {
        if (handle) xcb.disconnect(handle);
    }
};

CheckedDisplay::CheckedDisplay() {
    const char* display = std::getenv("DISPLAY");
    if (!ToolkitUsesX() || !display || !*display) return;
    connection_ = std::make_unique<Connection>();
    if (!connection_->xcb.Usable()) return;
    int error = 0;
    const std::string printed = CaughtStderr([&] {
        connection_->handle = connection_->xcb.connect(display, nullptr);
        error = connection_->xcb.hasError(connection_->handle);
    });
    if (error == 0) return;
    opens_ = false;
    Warn(std::string("display ") + display, "cannot be opened (" + ReasonFor(error, printed) + ")");
}

CheckedDisplay::~CheckedDisplay() = default;

void CheckedDisplay::Release() { connection_.reset(); }

}  // namespace fw
