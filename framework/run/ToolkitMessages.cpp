// The toolkit's own lines go out as the program's warnings. One of them says that the connection
// to the display broke, right before the toolkit ends the process: the run ends first.
#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <QtGlobal>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <optional>

#include "framework/run/RuntimeInternal.h"
#include "framework/run/Warning.h"

namespace fw {
namespace {

bool TellsOfABrokenDisplay(const QString& message) {
    static const char* const kBroken[] = {"The X11 connection broke", "The Wayland connection broke",
                                          "The Wayland connection experienced a fatal error"};
    return std::any_of(std::begin(kBroken), std::end(kBroken),
                       [&](const char* text) { return message.startsWith(QLatin1String(text)); });
}

// "Subject: reason" as it comes, else the message under its category.
void WarnAsToolkit(const QMessageLogContext& context, const QString& message) {
    const qsizetype colon = message.indexOf(QLatin1String(": "));
    if (colon > 0)
        Warn(message.left(colon).toStdString(), message.mid(colon + 2).toStdString());
    else
        Warn(context.category && std::string_view(context.category) != "default" ? context.category : "toolkit",
             message.toStdString());
}

bool OnTheEventThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

std::function<void(int exitCode)> endRun;
std::atomic<bool> ending{false};

// The toolkit exits right after the message: the run ends here first, so that no window, menu or
// sound of ours is left for exit to destroy after the toolkit's own state.
void EndForABrokenDisplay() {
    if (ending.exchange(true)) return;
    const std::optional<int> signalled = SignalledExitCode();
    if (!signalled) Warn("display", "the connection broke; the windows are closed and the run ends");
    const int exitCode = signalled.value_or(1);
    endRun(exitCode);
    std::exit(exitCode);
}

// A Wayland display is watched on a thread of the toolkit's own, which exits the process right
// after its line: the event thread ends the run and the process instead, however long that takes,
// while this one waits for good. It waits the same when the event thread has already begun.
void LeaveTheEndToTheEventThread() {
    HoldThisThreadUntilTheProcessEnds([] {
        if (!ending)
            QMetaObject::invokeMethod(QCoreApplication::instance(), EndForABrokenDisplay, Qt::QueuedConnection);
    });
}

void RouteToolkitMessage(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (!TellsOfABrokenDisplay(message)) {
        // Said of a display that has gone, before the toolkit has noticed: the line that follows says it.
        if (!DisplayConnectionBroken()) WarnAsToolkit(context, message);
    } else if (OnTheEventThread()) {
        EndForABrokenDisplay();
    } else if (QCoreApplication::instance()) {
        LeaveTheEndToTheEventThread();
    } else {
        WarnAsToolkit(context, message);
    }
}

}  // namespace

void RouteToolkitMessages(const std::function<void()>& finaliser) {
    endRun = [finaliser](int exitCode) { EndRun(finaliser, exitCode); };
    qInstallMessageHandler(RouteToolkitMessage);
}

}  // namespace fw
