// What the process settles at its start. Both are process-wide, and the environment may only change
// while no other thread reads it.
#include <csignal>
#include <cstdlib>

#include "framework/run/RuntimeInternal.h"

namespace fw {

void PrepareProcess() {
    std::signal(SIGPIPE, SIG_IGN);
    // Set but empty, HOME makes the sound server's client library (loaded for the speech and the
    // sound device) print lines of its own; unset, it asks the system for the home folder. Nothing of
    // ours tells an empty HOME from a missing one.
    if (const char* home = std::getenv("HOME"); home && !*home) unsetenv("HOME");
}

}  // namespace fw
