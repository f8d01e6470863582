/*
 * Thin desktop services: MsgBox, ShowURL, Gestalt and Random::InRange each ask their seam first,
 * so a test can intercept or fix the answer. Only without a seam do they reach Qt or the standard
 * library. Message boxes are skipped on platforms that show no windows.
 */
#include "framework/run/System.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QUrl>
#include <random>

#include "framework/run/Seams.h"

namespace fw {

namespace {

// On a platform that shows nothing (headless runs, tests), nobody could ever close a box.
bool ShowsWindows() {
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

}  // namespace

void MsgBox(const std::string& message) {
    if (const auto& intercept = seams::MsgBoxInterceptor()) {
        intercept(message);
        return;
    }
    // Without windows the call returns at once, so a headless run never blocks in exec.
    if (!ShowsWindows()) return;
    QMessageBox box(QMessageBox::NoIcon, QString(), QString::fromStdString(message), QMessageBox::Ok);
    // Plain text, so a message holding markup-like characters shows exactly as written.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::string Str(long long value) { return std::to_string(value); }

std::string EndOfLine() { return "\n"; }

bool System::Gestalt(const std::string& selector, int& result) {
    const auto version = seams::SystemVersion();
    // Only "sysv" is answered, and only when the seam supplies a version; otherwise result is left
    // untouched.
    if (selector != "sysv" || !version) return false;
    result = *version;
    return true;
}

int Random::InRange(int low, int high) const {
    // A reversed range gives low, e.g. InRange(5, 2) returns 5, because uniform_int_distribution
    // needs low <= high.
    if (high < low) return low;
    if (const auto& source = seams::RandomSource()) return source(low, high);
    // Seeded once, on the first call that gets here; every Random object shares this engine.
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(low, high)(engine);
}

void ShowURL(const std::string& address) {
    if (const auto& intercept = seams::ShowURLInterceptor()) {
        intercept(address);
        return;
    }
    // Strict parsing refuses malformed addresses; only valid http and https ones reach the
    // browser, and the rest are dropped without a word.
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (url.isValid() && (url.scheme() == "https" || url.scheme() == "http")) QDesktopServices::openUrl(url);
}

}  // namespace fw
