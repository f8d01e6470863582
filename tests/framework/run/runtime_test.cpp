// The run: the order of Open events at start-up, quitting, the end of the run and the last resort.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/audio/AudioDevice.h"
#include "framework/run/Application.h"
#include "framework/run/Runtime.h"
#include "framework/run/RuntimeInternal.h"
#include "framework/run/Seams.h"
#include "framework/run/Warning.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/Timer.h"
#include "framework/ui/Window.h"
#include "support/child_process.h"
#include "support/environment.h"
#include "support/framework_fixture.h"
#include "support/lines.h"

namespace {

std::vector<std::string> runLog;

class wStart : public fw::WindowClass<wStart> {
public:
    void Layout() override {
        runLog.push_back("start Layout");
        ApplyDesign({.size = {200, 200}});
    }
    void CreateControls() override {
        auto& canvas = _AddControl<fw::Canvas>("cvTarget");
        canvas.ApplyDesign({0, 0, 100, 100});
        canvas.MouseDown = [](fw::Canvas&, int, int) { return true; };
        canvas.MouseUp = [this](fw::Canvas&, int, int) {
            if (mouseUp) mouseUp();
        };
        _AddControl<fw::Timer>("tmrTick").Action = [this](fw::Timer&) {
            if (tick) tick();
        };
    }
    void Event_Open() override { runLog.push_back("start Open"); }
    void Event_Close() override { runLog.push_back("start Close"); }

    std::function<void()> mouseUp;
    std::function<void()> tick;
};

class wLater : public fw::WindowClass<wLater> {
public:
    void Event_Open() override { runLog.push_back("later Open"); }
    void Event_Close() override { runLog.push_back("later Close"); }
};

// Each closes the other one and lets the event loop run, as a Close that waits for a sound does.
template <class Self, class Other>
class wPartner : public fw::WindowClass<Self> {
public:
    void Event_Close() override {
        runLog.push_back(std::string(Self::kName) + " Close");
        if (Other* other = Other::Find()) other->Close();
        fw::RuntimeBackgroundTask();
    }
};
class wLeft;
class wRight;
class wLeft : public wPartner<wLeft, wRight> {
public:
    static constexpr const char* kName = "left";
};
class wRight : public wPartner<wRight, wLeft> {
public:
    static constexpr const char* kName = "right";
};

class RunApp : public fw::Application {
public:
    explicit RunApp(std::function<void()> open = {}) : open_(std::move(open)) {}
    void Event_Open() override {
        runLog.push_back("app Open begins");
        if (open_) open_();
        runLog.push_back("app Open ends");
    }

private:
    std::function<void()> open_;
};

class RuntimeTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        runLog.clear();
    }

    static void StartWith(std::function<void()> appOpen = {}) {
        fw::RuntimeStart([appOpen] {
            runLog.push_back("startup");
            fw::_RuntimeRegisterAppObject(std::make_unique<RunApp>(appOpen));
            wStart::Instance();
            runLog.push_back("startup ends");
        });
    }
};

TEST_F(RuntimeTest, TheApplicationOpensBeforeAnyWindowBuiltAtStartUp) {
    StartWith([] {
        EXPECT_TRUE(fw::InStartup());
        wLater::Instance();  // built by the application's own Open
    });
    EXPECT_EQ(runLog, (std::vector<std::string>{"startup", "start Layout", "startup ends", "app Open begins",
                                                "app Open ends", "start Open", "later Open"}));
    EXPECT_FALSE(fw::InStartup());
    EXPECT_TRUE(wStart::Instance().Visible()) << "a window designed visible shows after its deferred Open";
    EXPECT_FALSE(fw::QuitRequested());
}

TEST_F(RuntimeTest, QuitInsideTheApplicationsOpenOnlyRequestsTheEnd) {
    bool requestedInside = false;
    StartWith([&] {
        fw::Quit(0);
        requestedInside = fw::QuitRequested();
    });
    EXPECT_TRUE(requestedInside);
    EXPECT_NE(std::find(runLog.begin(), runLog.end(), "app Open ends"), runLog.end());
    EXPECT_TRUE(fw::QuitRequested());
    EXPECT_EQ(fw::RequestedExitCode(), 0);
}

TEST_F(RuntimeTest, TheEndClosesWindowsRunsTheFinaliserOnceAndForgetsTheRun) {
    StartWith();
    wLater::Instance();
    fw::Quit(3);
    int finalised = 0;
    fw::RuntimeEnd([&] {
        ++finalised;
        runLog.push_back("finaliser");
        EXPECT_NE(fw::_GetAppObject(), nullptr) << "the finaliser may still use the application";
        EXPECT_EQ(wStart::Find(), nullptr);
    });
    EXPECT_EQ(finalised, 1);
    auto closeStart = std::find(runLog.begin(), runLog.end(), "start Close");
    auto closeLater = std::find(runLog.begin(), runLog.end(), "later Close");
    auto finaliser = std::find(runLog.begin(), runLog.end(), "finaliser");
    EXPECT_LT(closeStart, finaliser);
    EXPECT_LT(closeLater, finaliser);
    EXPECT_EQ(fw::_GetAppObject(), nullptr);
    EXPECT_FALSE(fw::QuitRequested());
    EXPECT_EQ(fw::RequestedExitCode(), 0);
    EXPECT_EQ(wLater::Find(), nullptr);
}

TEST_F(RuntimeTest, TheEndSurvivesACloseThatClosesAnotherWindowAndRunsTheLoop) {
    wLeft::Instance();
    wRight::Instance();
    fw::RuntimeEnd({});
    std::sort(runLog.begin(), runLog.end());
    EXPECT_EQ(runLog, (std::vector<std::string>{"left Close", "right Close"}));
    EXPECT_EQ(wLeft::Find(), nullptr);
    EXPECT_EQ(wRight::Find(), nullptr);
}

TEST_F(RuntimeTest, AnExceptionEscapingAHandlerEndsTheRunWithCodeOne) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        const char* message;
    };
    const Case cases[] = {
        {"mouse up", [] { ui::Click(wStart::Instance()._ControlByName<fw::Canvas>("cvTarget")); }, "card lost"},
        {"timer action",
         [] {
             wStart::Instance()._ControlByName<fw::Timer>("tmrTick").SetMode(1);
             fw::seams::AdvanceClock(1000);
         },
         "card lost"},
        {"unknown exception", [] { ui::Click(wStart::Instance()._ControlByName<fw::Canvas>("cvTarget")); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith();
        wStart& window = wStart::Instance();
        const char* message = c.message;
        auto thrower = [message] {
            if (message) throw std::runtime_error(message);
            throw 42;
        };
        window.mouseUp = thrower;
        window.tick = thrower;
        testing::internal::CaptureStderr();
        c.raise();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        if (message) {
            EXPECT_NE(err.find(message), std::string::npos) << err;
        }
        EXPECT_TRUE(fw::QuitRequested());
        EXPECT_EQ(fw::RequestedExitCode(), 1);
        fw::RuntimeEnd({});
        ui::ProcessEvents();
    }
}

// The toolkit ends the process with exit() from inside the event loop when the display goes; the
// windows still open then must not take the program down on their way out.
TEST_F(RuntimeTest, AnExitFromInsideAHandlerEndsTheProcessCleanly) {
    constexpr int kExitCode = 7;
    if (!fixtures::InChildProcess()) {
        const fixtures::ChildResult child = fixtures::RerunCurrentTestInChild({});
        EXPECT_EQ(child.exitCode, kExitCode) << child.standardError;
        EXPECT_EQ(child.standardError.find("Sanitizer"), std::string::npos) << child.standardError;
        return;
    }
    StartWith();
    wLater::Instance();
    wLeft::Instance();
    wStart& window = wStart::Instance();
    window.Show();
    wRight::Instance().Close();  // one released later, at the next turn of the loop
    window.mouseUp = [] { std::exit(kExitCode); };
    ui::Click(window._ControlByName<fw::Canvas>("cvTarget"));
    ADD_FAILURE() << "still running";
}

// Signal handlers stay for the rest of the process, so these run in a child of their own.
TEST_F(RuntimeTest, EachEndingSignalClosesTheWindowsAsQuitDoesOnceNoHandlerRuns) {
    if (!fixtures::InFreshProcess()) return;
    fw::EndRunOnSignals();
    const std::pair<int, int> signalsAndExitCodes[] = {{SIGTERM, 0}, {SIGHUP, 0}, {SIGINT, 130}};
    for (const auto& [number, exitCode] : signalsAndExitCodes) {
        SCOPED_TRACE(number);
        runLog.clear();
        StartWith();
        wLater::Instance();
        {
            fw::HandlerScope running;  // a handler that waits for a sound
            std::raise(number);
            ui::ProcessEvents();
            EXPECT_TRUE(runLog.back() == "later Open") << "nothing closes under a running handler";
        }
        EXPECT_TRUE(ui::WaitUntil([] { return fw::QuitRequested(); }));
        EXPECT_EQ(fw::RequestedExitCode(), exitCode);
        std::sort(runLog.end() - 2, runLog.end());
        EXPECT_EQ(std::vector<std::string>(runLog.end() - 2, runLog.end()),
                  (std::vector<std::string>{"later Close", "start Close"}));
        fw::RuntimeEnd({});
        ui::ProcessEvents();
    }
}

TEST_F(RuntimeTest, TheSameSignalTwiceEndsAProgramThatDoesNotGetToItsQuit) {
    if (!fixtures::InChildProcess()) {
        const fixtures::ChildResult child = fixtures::RerunCurrentTestInChild({});
        EXPECT_EQ(child.exitCode, -1) << "ended by the signal itself\n" << child.standardError;
        return;
    }
    fw::EndRunOnSignals();
    StartWith();
    std::raise(SIGTERM);
    std::raise(SIGTERM);  // before the event loop has come round to the first
    ADD_FAILURE() << "still running";
}

// The toolkit exits right after it says that the display's connection broke. By then the run has
// ended: the windows closed, then the finaliser ran; with exit code 1 and a line, or, after an
// ending signal (whose sender ends the display too), as the signal asks and without a line. A
// Wayland display is watched on a thread of the toolkit's own, which says so and exits there: the
// event thread still ends the run first.
TEST_F(RuntimeTest, TheToolkitsLinesAreWarningsAndABrokenDisplayEndsTheRunFirst) {
    struct Case {
        const char* name;
        int signal;
        bool saidOnAThreadOfTheToolkits;
        int exitCode;
        const char* line;
        int finaliserMs = 0;  // longer than the toolkit's thread once waited, for the last case
    };
    constexpr const char* kBrokenLine =
        "matchgame: display: the connection broke; the windows are closed and the run ends\n";
    const Case cases[] = {
        {"X", 0, false, 1, kBrokenLine},
        {"X after SIGINT", SIGINT, false, 130, ""},
        {"X after SIGHUP", SIGHUP, false, 0, ""},
        {"Wayland", 0, true, 1, kBrokenLine},
        {"Wayland after SIGTERM", SIGTERM, true, 0, ""},
        {"Wayland after SIGTERM, with a slow end", SIGTERM, true, 0, "", 6000},
    };
    constexpr const char* kCaseVariable = "MATCHGAME_TEST_CASE";
    if (!fixtures::InChildProcess()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const fixtures::ChildResult child = fixtures::RerunCurrentTestInChild({{kCaseVariable, c.name}});
            EXPECT_EQ(child.exitCode, c.exitCode) << child.standardError;
            EXPECT_EQ(
                child.standardError,
                std::string("matchgame: QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'\n"
                            "matchgame: qt.test: a line of its own\n") +
                    c.line + "finalised after: start Close\n");
        }
        return;
    }
    const std::string name = std::getenv(kCaseVariable);
    const Case& c = *std::find_if(std::begin(cases), std::end(cases), [&](const Case& c) { return c.name == name; });
    fw::EndRunOnSignals();
    StartWith();
    fw::RouteToolkitMessages([&c] {
        std::this_thread::sleep_for(std::chrono::milliseconds(c.finaliserMs));
        std::fprintf(stderr, "finalised after: %s\n", runLog.back().c_str());
    });
    qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'");
    QMessageLogger(nullptr, 0, nullptr, "qt.test").warning("a line of its own");
    qWarning("QStandardPaths: said again");
    if (c.signal) std::raise(c.signal);
    if (!c.saidOnAThreadOfTheToolkits) {
        qWarning("The X11 connection broke (error 1). Did the X11 server die?");
        std::exit(1);  // as the toolkit does
    }
    std::thread([] {
        qWarning("The Wayland connection broke. Did the Wayland compositor die?");
        std::exit(1);  // as the toolkit does, from its own thread
    }).detach();
    ui::WaitUntil([] { return false; });
    ADD_FAILURE() << "still running";
}

// The program's entry in this process, with no display named but that X display, if any: without
// one, the run ends at the display check.
int RunTheProgram(
    const std::optional<std::string>& display, const fw::StartupRoutine& startup = [] {}) {
    fixtures::Environment environment;
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        environment.Set(name, std::nullopt);
    environment.Set("DISPLAY", display);
    char name[] = "matchgame";
    char* argv[] = {name, nullptr};
    int argc = 1;
    return fw::RuntimeRun(argc, argv, startup, {});
}

// With stderr a pipe that nobody reads any more, a warning is lost, and the run goes on; a SIGPIPE
// sent from outside ends nothing either.
TEST_F(RuntimeTest, AStderrThatNobodyReadsNeverEndsTheRun) {
    if (!fixtures::InFreshProcess()) return;
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunTheProgram(std::nullopt), 1);
    testing::internal::GetCapturedStderr();
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(ends[1], STDERR_FILENO);
    fw::Warn("a file", "a reason");
    std::raise(SIGPIPE);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    ::close(ends[1]);
}

// An empty HOME names no home folder. The sound server's client library, loaded with the speech and
// the sound device, looks for one too: nothing but the program's own lines may reach stderr.
TEST_F(RuntimeTest, AnEmptyHomeBringsNoLinesButTheProgramsOwn) {
    if (!fixtures::InChildProcess()) {
        const fixtures::ChildResult child = fixtures::RerunCurrentTestInChild({{"HOME", ""}});
        EXPECT_EQ(child.exitCode, 0) << child.standardError;
        for (const std::string& line : fixtures::Lines(child.standardError))
            EXPECT_EQ(line.rfind("matchgame: ", 0), 0u) << line;
        return;
    }
    EXPECT_EQ(RunTheProgram(std::nullopt), 1);
    EXPECT_TRUE(fw::audio::Open());
}

TEST_F(RuntimeTest, ADisplayThatDoesNotOpenEndsTheRunWithCodeOneAndIsNamed) {
    int number = 900;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) ++number;
    const std::string display = ":" + std::to_string(number);
    bool started = false;
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunTheProgram(display, [&] { started = true; }), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "matchgame: display " + display + ": cannot be opened (no X server answers there)\n");
    EXPECT_FALSE(started);
}

}  // namespace
