// The display check before the toolkit starts: the displays the toolkit would try, in its order, each
// one that does not answer named in a line of its own, and the toolkit told which one answered.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/run/RuntimeInternal.h"
#include "framework/run/Warning.h"
#include "support/environment.h"

namespace {

namespace fs = std::filesystem;

// A Unix socket at path that listens (a compositor that answers), or that nobody listens to any
// more (one that has gone and left its socket).
class Socket {
public:
    Socket(const fs::path& path, bool listening) : socket_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
        if (listening) {
            EXPECT_EQ(::listen(socket_, 4), 0);
        }
    }
    ~Socket() { ::close(socket_); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

private:
    int socket_;
};

std::string UnusedXDisplay() {
    int number = 900;
    while (fs::exists("/tmp/.X11-unix/X" + std::to_string(number))) ++number;
    return ":" + std::to_string(number);
}

struct Case {
    const char* name;
    // Set over a runtime folder holding the sockets "answering" and "gone", and nothing else set;
    // "<runtime>" stands for that folder.
    std::vector<std::pair<const char*, std::optional<std::string>>> environment;
    bool opens;
    std::string says;
    std::optional<std::string> toolkitTold;  // what QT_QPA_PLATFORM is left naming
};

TEST(DisplayCheckTest, EachDisplayIsTriedInTheToolkitsOrderAndOneThatDoesNotAnswerIsNamed) {
    QTemporaryDir runtime;
    const fs::path runtimeFolder = runtime.path().toStdString();
    const Socket answering(runtimeFolder / "answering", true);
    const Socket gone(runtimeFolder / "gone", false);
    const std::string x = UnusedXDisplay();
    const std::string noCompositor = "cannot be opened (no Wayland compositor answers there)\n";
    const std::vector<Case> cases{
        {"a Wayland display that answers", {{"WAYLAND_DISPLAY", "answering"}}, true, "", std::nullopt},
        {"one named by its path",
         {{"WAYLAND_DISPLAY", "<runtime>/answering"}, {"XDG_RUNTIME_DIR", std::nullopt}},
         true,
         "",
         std::nullopt},
        {"a name with no socket",
         {{"WAYLAND_DISPLAY", "wayland-9"}},
         false,
         "matchgame: display wayland-9: " + noCompositor,
         std::nullopt},
        {"a socket that nobody listens to",
         {{"WAYLAND_DISPLAY", "gone"}},
         false,
         "matchgame: display gone: " + noCompositor,
         std::nullopt},
        {"no runtime folder to look in",
         {{"WAYLAND_DISPLAY", "answering"}, {"XDG_RUNTIME_DIR", std::nullopt}},
         false,
         "matchgame: display answering: cannot be opened (XDG_RUNTIME_DIR is not set)\n",
         std::nullopt},
        {"a Wayland session without a name",
         {{"XDG_SESSION_TYPE", "wayland"}},
         false,
         "matchgame: display wayland-0: " + noCompositor,
         std::nullopt},
        {"passed over for the platform after it, which the toolkit is told",
         {{"WAYLAND_DISPLAY", "wayland-9"}, {"QT_QPA_PLATFORM", "wayland;offscreen"}},
         true,
         "",
         "offscreen"},
        {"then the X display, which does not open either",
         {{"WAYLAND_DISPLAY", "wayland-9"}, {"DISPLAY", x}},
         false,
         "matchgame: display wayland-9: " + noCompositor + "matchgame: display " + x +
             ": cannot be opened (no X server answers there)\n",
         std::nullopt},
        {"none at all",
         {},
         false,
         "matchgame: no display found; set DISPLAY or WAYLAND_DISPLAY, or run it under xvfb-run\n",
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fw::ForgetWarnings();
        fixtures::Environment environment;
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
            environment.Set(name, std::nullopt);
        environment.Set("XDG_RUNTIME_DIR", runtimeFolder.string());
        for (const auto& [name, value] : c.environment) {
            std::optional<std::string> set = value;
            if (set && set->starts_with("<runtime>")) set->replace(0, 9, runtimeFolder.string());
            environment.Set(name, set);
        }
        testing::internal::CaptureStderr();
        const bool opens = fw::CheckedDisplay().Opens();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.says);
        EXPECT_EQ(opens, c.opens);
        const char* told = std::getenv("QT_QPA_PLATFORM");
        EXPECT_EQ(told ? std::optional<std::string>(told) : std::nullopt, c.toolkitTold);
    }
}

}  // namespace
