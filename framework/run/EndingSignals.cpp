// SIGTERM, SIGINT and SIGHUP (a logout sends one of them) end the run as the user's quit does. The
// signal handler only writes the signal's number into a pipe; the event loop reads it there.
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <optional>

#include "framework/run/Runtime.h"
#include "framework/run/RuntimeInternal.h"

namespace fw {
namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kExitCodeOfInterrupt = 128 + SIGINT;

int signalPipe[2] = {-1, -1};
volatile sig_atomic_t received[NSIG] = {};

void OnEndingSignal(int number) {
    if (received[number]) {
        std::signal(number, SIG_DFL);
        std::raise(number);
        return;
    }
    received[number] = 1;
    const int savedErrno = errno;
    const char byte = static_cast<char>(number);
    (void)!::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

int ExitCodeFor(int number) { return number == SIGINT ? kExitCodeOfInterrupt : 0; }

void EndRunFor(int number) {
    WhenNoHandlerRuns([number] {
        CloseAllWindows();
        Quit(ExitCodeFor(number));
    });
}

void ReadSignals() {
    char byte = 0;
    while (::read(signalPipe[0], &byte, 1) == 1) EndRunFor(byte);
}

}  // namespace

std::optional<int> SignalledExitCode() {
    for (const int number : kEndingSignals)
        if (received[number]) return ExitCodeFor(number);
    return std::nullopt;
}

void EndRunOnSignals() {
    if (signalPipe[0] >= 0 || ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, ReadSignals);
    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : kEndingSignals) sigaction(number, &action, nullptr);
}

}  // namespace fw
