#include "framework/FirstPaintReport.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace fw {
namespace {

class FirstWindowReporter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose || !watched->isWindowType() || !static_cast<QWindow*>(watched)->isExposed())
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        // The expose paints before the event loop comes round again.
        QTimer::singleShot(0, this, [this] {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            const long long micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
            std::fprintf(stderr, "matchgame: first window shown at %lld.%06lld\n", micros / 1000000, micros % 1000000);
            deleteLater();
        });
        return false;
    }
};

}  // namespace

void ReportFirstWindowIfAsked(QApplication& app) {
    const char* asked = std::getenv("MATCHGAME_REPORT_STARTUP");
    if (asked && *asked) app.installEventFilter(new FirstWindowReporter(&app));
}

}  // namespace fw
