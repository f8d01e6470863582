#pragma once
// The program's one way to say that something went wrong but the run goes on: a line on stderr,
// "matchgame: <subject>: <reason>", at most once per subject per run, so a broken file that is
// tried again and again is reported once. The subject is usually a file's path. Any thread.
#include <string>

namespace fw {

void Warn(const std::string& subject, const std::string& reason);

// The line Warn writes, without its line ending: for a message box that says the same.
std::string WarningLine(const std::string& subject, const std::string& reason);

// Forgets what has been said, so a test can see a once-only line again.
void ForgetWarnings();

}  // namespace fw
