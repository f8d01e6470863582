#include "framework/run/Runtime.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <utility>
#include <vector>

#include "framework/audio/AudioDevice.h"
#include "framework/audio/SoundModuleLoader.h"
#include "framework/files/IconFile.h"
#include "framework/run/Application.h"
#include "framework/run/FirstPaintReport.h"
#include "framework/run/RuntimeInternal.h"

namespace fw {
namespace {

struct RunState {
    bool inStartup = false;
    bool applicationOpened = false;
    bool quitRequested = false;
    int exitCode = 0;
    std::vector<std::function<void()>> afterApplicationOpen;
};

RunState& run() {
    static RunState state;
    return state;
}

void prepareDesktop() {
    QApplication::setQuitOnLastWindowClosed(false);  // the board closes on the way back to the title
    QFont::insertSubstitution("Geneva", "DejaVu Sans");
}

}  // namespace

void SetApplicationIdentity(const std::string& displayName, const std::string& desktopEntry,
                            const std::vector<FolderItem>& iconFiles) {
    QGuiApplication::setApplicationDisplayName(QString::fromStdString(displayName));
    QGuiApplication::setDesktopFileName(QString::fromStdString(desktopEntry));
    sound_module::SetApplicationName(displayName);
    QApplication::setWindowIcon(WindowIcon(iconFiles));
}

bool InStartup() { return run().inStartup; }

void DeferUntilApplicationOpen(std::function<void()> routine) {
    if (run().applicationOpened)
        routine();
    else
        run().afterApplicationOpen.push_back(std::move(routine));
}

namespace {
int handlersRunning = 0;
std::vector<std::function<void()>> afterLastHandler;
}  // namespace

HandlerScope::HandlerScope() { ++handlersRunning; }

// Posted rather than run here: the last scope may be a window's build, whose accessor still hands
// the window to its caller.
HandlerScope::~HandlerScope() {
    if (--handlersRunning > 0) return;
    for (auto& routine : std::exchange(afterLastHandler, {})) WhenNoHandlerRuns(std::move(routine));
}

bool HandlerRunning() { return handlersRunning > 0; }

void WhenNoHandlerRuns(std::function<void()> routine) {
    if (HandlerRunning()) {
        afterLastHandler.push_back(std::move(routine));
        return;
    }
    // A handler may be running by the time the event loop comes to it, in a wait of its own.
    QTimer::singleShot(0, [routine = std::move(routine)]() mutable {
        if (HandlerRunning())
            afterLastHandler.push_back(std::move(routine));
        else
            routine();
    });
}

void RunWithLastResort(const std::function<void()>& handler) {
    HandlerScope scope;
    try {
        handler();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "matchgame: unexpected error: %s\n", error.what());
        Quit(1);
    } catch (...) {
        std::fprintf(stderr, "matchgame: unexpected error\n");
        Quit(1);
    }
}

void Quit(int exitCode) {
    RunState& state = run();
    // An error's exit code outlasts a plain quit requested before it.
    if (!state.quitRequested || exitCode != 0) state.exitCode = exitCode;
    state.quitRequested = true;
    if (QCoreApplication* app = QCoreApplication::instance())
        QTimer::singleShot(0, app, [] { QCoreApplication::exit(run().exitCode); });
}

void QuitByUser() {
    CloseAllWindows();
    Quit(0);
}

bool QuitRequested() { return run().quitRequested; }
int RequestedExitCode() { return run().exitCode; }

void RuntimeBackgroundTask() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void RuntimeStart(const StartupRoutine& startup) {
    prepareDesktop();
    RunState& state = run();
    state.inStartup = true;
    state.applicationOpened = false;
    RunWithLastResort(startup);
    // Still start-up while the application opens: windows it builds wait for the end of its Open.
    if (Application* app = _GetAppObject()) RunWithLastResort([app] { app->Event_Open(); });
    state.inStartup = false;
    state.applicationOpened = true;
    auto pending = std::move(state.afterApplicationOpen);
    state.afterApplicationOpen.clear();
    for (auto& routine : pending) RunWithLastResort(routine);
}

void RuntimeEnd(const FinaliserRoutine& finaliser) {
    CloseAllWindows();
    ReleaseClosedWindows();
    if (finaliser) finaliser();
    _RuntimeReleaseAppObject();
    run() = RunState{};
}

void EndRun(const FinaliserRoutine& finaliser, int exitCode) {
    RuntimeEnd(finaliser);
    audio::Close();
    TheRunHasEnded(exitCode);
}

int RuntimeRun(int argc, char** argv, const StartupRoutine& startup, const FinaliserRoutine& finaliser) {
    PrepareProcess();
    CheckedDisplay display;
    if (!display.Opens()) return 1;
    RouteToolkitMessages(finaliser);
    QApplication app(argc, argv);
    display.Release();
    EndRunOnSignals();
    // Sounds, speech, music and the pictures read ahead are not needed for the first window; they
    // load once it is shown.
    WhenFirstWindowShown(app, [] {
        sound_module::StartLoading();
        StartPictureReadAheads();
    });
    ReportFirstWindowIfAsked(app);  // installed last, so it runs first
    RuntimeStart(startup);
    if (!run().quitRequested) QApplication::exec();
    const int exitCode = run().exitCode;
    EndRun(finaliser, exitCode);
    return exitCode;
}

}  // namespace fw
