// The toolkit's own lines go out as the program's warnings. One of them says that the connection
// to the display broke, right before the toolkit ends the process: the windows close first.
#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <QtGlobal>
#include <algorithm>
#include <iterator>

#include "framework/RuntimeInternal.h"
#include "framework/Warning.h"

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

void RouteToolkitMessage(QtMsgType, const QMessageLogContext& context, const QString& message) {
    static bool closing = false;
    if (!TellsOfABrokenDisplay(message) || !OnTheEventThread()) {
        WarnAsToolkit(context, message);
    } else if (!closing) {
        closing = true;
        Warn("display", "the connection broke; the windows are closed and the run ends");
        CloseAllWindows();
    }
}

}  // namespace

void RouteToolkitMessages() { qInstallMessageHandler(RouteToolkitMessage); }

}  // namespace fw
