#pragma once
// The moment the first window has been exposed and painted: what start-up is measured by, and when
// the program goes on to load what that window did not need. Qt only, so the bench's bare yardstick
// window reports the same moment the same way.
#include <functional>

class QApplication;

namespace fw {

// Runs routine once, from the event loop, right after the first window of the run has been painted.
void WhenFirstWindowShown(QApplication& app, std::function<void()> routine);

// With MATCHGAME_REPORT_STARTUP set, the wall-clock time of that moment and the number of shared
// libraries then mapped go to stderr ("matchgame: first window shown at <seconds>.<micros> with <n>
// shared libraries mapped"), for a launcher that knows when it started the program.
void ReportFirstWindowIfAsked(QApplication& app);

}  // namespace fw
