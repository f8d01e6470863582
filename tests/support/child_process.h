#pragma once
// Runs the current test again in a fresh process, for cases that need a process of their own
// (the mixer opens once per process, and the kit binds once).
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

// For state a process keeps once loaded (the resource accessors' caches): in the parent, runs the
// current test again in a child that has loaded nothing yet, checks that it passed and answers
// false; in the child, answers true.
bool InFreshProcess();

}  // namespace fixtures
