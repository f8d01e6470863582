#pragma once
// With MATCHGAME_REPORT_STARTUP set, the wall-clock time at which the first window has been exposed
// and painted goes to stderr ("matchgame: first window shown at <seconds>.<micros>"), for start-up
// measurements by a launcher that knows when it started the program. Qt only, so the bench's bare
// yardstick window reports the same moment the same way.
class QApplication;

namespace fw {

void ReportFirstWindowIfAsked(QApplication& app);

}  // namespace fw
