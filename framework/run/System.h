#pragma once
// Small services of the desktop: message boxes, numbers as text, the system version, random
// numbers, web addresses and mouse cursors.
#include <string>

namespace fw {

// Shows a modal message with an OK button; returns when it is closed, or at once on a platform that
// shows no windows.
void MsgBox(const std::string& message);

// Decimal text of a number, without leading zeros.
std::string Str(long long value);

// The platform line ending.
std::string EndOfLine();

namespace System {
// Asks for a system value by selector. False when the query fails; this platform answers no
// selector, so the answer is False unless a test has set a version.
bool Gestalt(const std::string& selector, int& result);
}  // namespace System

class Random {
public:
    // A whole number from low to high, both included.
    int InRange(int low, int high) const;
};

// Opens the address in the user's web browser.
void ShowURL(const std::string& address);

enum class Cursor { StandardPointer, FingerPointer };

}  // namespace fw
