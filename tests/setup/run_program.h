#pragma once
// Runs a program to its end, as the set-up tests run cmake, the generator and the shell.
#include <QProcessEnvironment>
#include <QStringList>
#include <filesystem>
#include <string>

namespace setup {

struct Outcome {
    int exitCode = -1;   // -1: it crashed or outran its limit (support/limits.h)
    std::string output;  // stdout and stderr together
};

Outcome RunProgram(const QString& program, const QStringList& arguments,
                   const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                   const std::filesystem::path& workingFolder = std::filesystem::current_path());

}  // namespace setup
