// The display checked before the toolkit starts, which would otherwise abort on one that does not
// open, and asked later whether its connection still holds.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QGuiApplication>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/run/RuntimeInternal.h"
#include "framework/run/Warning.h"

namespace fw {
namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The platforms the toolkit tries, in its order: those named, else Wayland first when the session
// has one, then X.
std::vector<std::string> ToolkitPlatforms() {
    const std::string named = Variable("QT_QPA_PLATFORM");
    std::vector<std::string> platforms;
    if (!named.empty()) {
        for (std::size_t start = 0; start <= named.size();) {
            const std::size_t end = std::min(named.find(';', start), named.size());
            platforms.push_back(named.substr(start, end - start));
            start = end + 1;
        }
        return platforms;
    }
    if (std::getenv("WAYLAND_DISPLAY") || Variable("XDG_SESSION_TYPE") == "wayland") platforms.push_back("wayland");
    platforms.push_back("xcb");
    return platforms;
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

// Why a display does not open: its name and the reason. No name when none is set, which is nothing
// to say of it.
struct Refusal {
    std::string display;
    std::string reason;
};

// Looked for as the Wayland library looks for it (WAYLAND_DISPLAY, else wayland-0; a path of its
// own, else a socket in XDG_RUNTIME_DIR): a plain connect to that socket tells whether a compositor
// listens there.
std::optional<Refusal> WaylandRefusal() {
    const char* named = std::getenv("WAYLAND_DISPLAY");
    const std::string display = named ? named : "wayland-0";
    std::string path = display;
    if (!display.starts_with('/')) {
        const std::string runtimeFolder = Variable("XDG_RUNTIME_DIR");
        if (runtimeFolder.empty()) return Refusal{display, "XDG_RUNTIME_DIR is not set"};
        path = runtimeFolder + "/" + display;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return Refusal{display, "its path is too long"};
    path.copy(address.sun_path, path.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool answered =
        socket >= 0 && ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    const int error = errno;
    if (socket >= 0) ::close(socket);
    if (answered) return std::nullopt;
    if (error == ENOENT || error == ECONNREFUSED) return Refusal{display, "no Wayland compositor answers there"};
    return Refusal{display, std::strerror(error)};
}

}  // namespace

// The X display's connection, kept once it has opened.
struct CheckedDisplay::Connection {
    XcbCalls xcb;
    void* handle = nullptr;

    ~Connection() {
        if (handle) xcb.disconnect(handle);
    }

    std::optional<Refusal> Open() {
        const std::string display = Variable("DISPLAY");
        if (display.empty()) return Refusal{};
        if (!xcb.Usable()) return std::nullopt;
        int error = 0;
        const std::string printed = CaughtStderr([&] {
            handle = xcb.connect(display.c_str(), nullptr);
            error = xcb.hasError(handle);
        });
        if (error == 0) return std::nullopt;
        return Refusal{display, ReasonFor(error, printed)};
    }
};

// One that does not answer is said only when none does: passed over, it is no fault of the run.
CheckedDisplay::CheckedDisplay() {
    const std::vector<std::string> platforms = ToolkitPlatforms();
    std::vector<Refusal> refusals;
    for (const std::string& platform : platforms) {
        std::optional<Refusal> refusal;
        if (platform.starts_with("wayland")) refusal = WaylandRefusal();
        if (platform.starts_with("xcb")) refusal = (connection_ = std::make_unique<Connection>())->Open();
        if (!refusal) {
            // The toolkit would try the ones before it first, and abort on them.
            if (platform != platforms.front()) setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
            return;
        }
        if (!refusal->display.empty()) refusals.push_back(*refusal);
    }
    opens_ = false;
    for (const Refusal& refusal : refusals)
        Warn("display " + refusal.display, "cannot be opened (" + refusal.reason + ")");
    if (refusals.empty())
        std::fprintf(stderr, "matchgame: no display found; set DISPLAY or WAYLAND_DISPLAY, or run it under xvfb-run\n");
}

CheckedDisplay::~CheckedDisplay() = default;

void CheckedDisplay::Release() { connection_.reset(); }

bool DisplayConnectionBroken() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return false;
    static const XcbCalls* const xcb = new XcbCalls;  // never released: asked until the process ends
    return xcb->Usable() && xcb->hasError(x11->connection()) != 0;
}

}  // namespace fw
