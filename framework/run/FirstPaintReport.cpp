/*
 * Watches the application's events until a window becomes exposed, then posts the caller's routine
 * to the next turn of the event loop, after that window has painted; the watch, owned by the
 * application, deletes itself afterwards. The start-up report uses it to print the moment and the
 * count of mapped shared libraries.
 */
#include "framework/run/FirstPaintReport.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

namespace fw {
namespace {

// The shared libraries mapped into the process now: what the dynamic loader has had to load.
std::size_t SharedLibrariesMapped() {
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> libraries;
    for (std::string line; std::getline(maps, line);) {
        // A maps line ends in the mapped file's path, starting at its first slash; the set counts
        // a library once, though several lines map it.
        const std::size_t path = line.find('/');
        if (path != std::string::npos && line.find(".so", path) != std::string::npos)
            libraries.insert(line.substr(path));
    }
    return libraries.size();
}

class FirstWindowWatch : public QObject {
public:
    FirstWindowWatch(QObject* parent, std::function<void()> routine) : QObject(parent), routine_(std::move(routine)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose || !watched->isWindowType() || !static_cast<QWindow*>(watched)->isExposed())
            return false;
        // Removed at once, so later exposes schedule nothing more.
        QCoreApplication::instance()->removeEventFilter(this);
        // The expose paints before the event loop comes round again.
        QTimer::singleShot(0, this, [this] {
            routine_();
            deleteLater();
        });
        return false;
    }

private:
    std::function<void()> routine_;
};

}  // namespace

void WhenFirstWindowShown(QApplication& app, std::function<void()> routine) {
    app.installEventFilter(new FirstWindowWatch(&app, std::move(routine)));
}

void ReportFirstWindowIfAsked(QApplication& app) {
    const char* asked = std::getenv("MATCHGAME_REPORT_STARTUP");
    if (!asked || !*asked) return;
    WhenFirstWindowShown(app, [] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        const long long micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
        // The microseconds split into seconds and six fraction digits: 5000123 prints as 5.000123.
        std::fprintf(stderr, "matchgame: first window shown at %lld.%06lld with %zu shared libraries mapped\n",
                     micros / 1000000, micros % 1000000, SharedLibrariesMapped());
    });
}

}  // namespace fw
