#pragma once
// Runs the current test again in a fresh process, for cases that need a process of their own
// (the mixer opens once per process, and the kit binds once).
#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fixtures {

struct ChildResult {
    int exitCode = -1;
    std::string standardError;
    std::string standardOutput;
};

// True inside the child: the test then runs its checks instead of starting a child.
bool InChildProcess();

// The child is this test program, or a copy of it at program.
ChildResult RerunCurrentTestInChild(const std::vector<std::pair<std::string, std::string>>& environment,
                                    const std::string& program = {});

// A copy of this test program, or of that program, in a made-up install tree, <root>/bin/<its name>,
// with the given folders beside bin, for a child that finds its files from where it is installed.
// Removed with the object.
class CopiedInstall {
public:
    explicit CopiedInstall(const std::vector<std::string>& folders, const std::filesystem::path& program = {});

    const std::filesystem::path& Root() const { return root_; }
    const std::filesystem::path& Program() const { return program_; }

private:
    QTemporaryDir dir_;
    std::filesystem::path root_;
    std::filesystem::path program_;
};

// For state a process keeps once loaded (the resource accessors' caches): in the parent, runs the
// current test again in a child that has loaded nothing yet, checks that it passed and answers
// false; in the child, answers true.
bool InFreshProcess();

}  // namespace fixtures
