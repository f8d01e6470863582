#pragma once
// The toolkit as the build's tools use it: painting and fonts offscreen, needing no display and no
// session.
#include <QGuiApplication>
#include <filesystem>

namespace resgen {

// The environment the toolkit starts in: the offscreen platform unless the caller chose one, and a
// private runtime folder (mode 0700), removed with the object. The toolkit looks for a runtime
// folder as it starts and warns when none is set (a bare root shell, CI); when no folder can
// be made the variable is left as it was.
class OffscreenEnvironment {
public:
    OffscreenEnvironment();
    ~OffscreenEnvironment();
    OffscreenEnvironment(const OffscreenEnvironment&) = delete;
    OffscreenEnvironment& operator=(const OffscreenEnvironment&) = delete;

private:
    std::filesystem::path runtimeFolder_;
};

class PaintingApplication {
public:
    PaintingApplication(int& argc, char** argv) : application_(argc, argv) {}

private:
    OffscreenEnvironment environment_;  // set before the toolkit starts, its folder removed after it ends
    QGuiApplication application_;
};

}  // namespace resgen
