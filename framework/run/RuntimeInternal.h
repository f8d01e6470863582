#pragma once
// The run's own machinery, shared by the framework's sources.
#include <functional>
#include <memory>
#include <optional>

namespace fw {

// Settles what every thread and library of the process sees, before any thread starts: a write to a
// closed pipe (a stderr nobody reads) fails instead of ending the run, and an empty HOME counts as
// none.
void PrepareProcess();

// Runs an event handler. An exception that escapes it ends up here: a line on stderr and the end
// of the run with exit code 1.
void RunWithLastResort(const std::function<void()>& handler);
// True while an event handler or a window's build runs (nested ones included).
bool HandlerRunning();
// Runs routine from the event loop once no handler runs: at once when none does, else as soon as the
// last one has returned.
void WhenNoHandlerRuns(std::function<void()> routine);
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

// The end of the run, as after the event loop: the windows close (each one's Close event runs), the
// finaliser runs, the application object goes, then the sound, and TheRunHasEnded.
void EndRun(const std::function<void()>& finaliser, int exitCode);
// The run has ended with that exit code, everything of ours saved and closed. When exit would wait
// or break (the sound module still loading, or a thread of the toolkit's held for the end), the
// process leaves here at once, with the leak check a sanitized build makes at exit.
void TheRunHasEnded(int exitCode);
// For a thread of the toolkit's that would exit the process itself: leaves the end to the run's, then
// holds the thread for good, since that end leaves the process; when it has passed already, the
// process leaves now, with its code.
[[noreturn]] void HoldThisThreadUntilTheProcessEnds(const std::function<void()>& leaveTheEnd);

// From now on SIGTERM, SIGINT and SIGHUP end the run as the user's quit does, once no handler runs:
// the windows close, then the run ends with exit code 0 (130 for SIGINT, as a shell expects). The
// same signal again before that ends the process at once, so a program that hangs can still be
// stopped.
void EndRunOnSignals();
// The exit code that an ending signal received asks for; none until one has come.
std::optional<int> SignalledExitCode();
// From now on the toolkit's messages go out as the program's warnings. When one reports that the
// connection to the display broke (the toolkit ends the process right after), the run ends there
// (EndRun with that finaliser, so a changed preferences window saves) and the process exits with
// code 1; with the code an ending signal asked for when one came first, and then without the line,
// since the signal's sender (a Ctrl+C, a logout) ends the display too.
void RouteToolkitMessages(const std::function<void()>& finaliser);
// A word asked for but not yet begun belongs to a screen that is going: it is not said. The word
// being spoken goes on.
void DropWaitingSpeech();
// Lets the pictures asked to be read ahead start reading: the first window has been shown.
void StartPictureReadAheads();

// The display that the toolkit is about to use, opened first so that one that does not open is
// named in a warning instead of the toolkit's abort (and no display at all gets a line saying so).
// The displays are tried in the toolkit's own order, a Wayland one first when the session has one;
// when one before it does not answer, the toolkit is told to take the one that does. An X connection
// stays open until Release, once the toolkit holds its own: an X server with no client left resets
// itself, and the toolkit's connection would wait for that.
class CheckedDisplay {
public:
    CheckedDisplay();
    ~CheckedDisplay();
    CheckedDisplay(const CheckedDisplay&) = delete;
    CheckedDisplay& operator=(const CheckedDisplay&) = delete;

    // True when one opened, or when the toolkit will use a platform without a display.
    bool Opens() const { return opens_; }
    void Release();

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
    bool opens_ = true;
};

// True once the toolkit's connection to its X display has failed; the toolkit itself notices at its
// next turn of the event loop, and says so.
bool DisplayConnectionBroken();

}  // namespace fw
