// Leaks on purpose, from a handler that the toolkit's event loop runs, so that the leak report's
// stack passes through the system libraries: the sanitizer's suppressions must not hide it.
#include <QCoreApplication>
#include <QTimer>

namespace {
int* kept = nullptr;

void LeakOnPurpose() {
    kept = new int[16]{};
    kept = nullptr;
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTimer::singleShot(0, &app, [] {
        LeakOnPurpose();
        QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}
