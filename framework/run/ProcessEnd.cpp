// How the process leaves once the run has ended. exit would wait for what may never end (a sound
// module still loading holds the system loader's lock while its libraries start), would destroy
// what the loading thread still uses, and would take the toolkit down under a thread of its own that
// is held for the end: then the process leaves at once, everything of ours being saved and closed.
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>

#include "framework/audio/SoundModuleLoader.h"
#include "framework/run/RuntimeInternal.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace fw {
namespace {

struct End {
    std::mutex lock;
    std::optional<int> exitCode;  // once the run has ended
    bool toolkitThreadHeld = false;
};

// Never destroyed: a held thread may look at it while exit runs.
End& TheEnd() {
    static End* end = new End;
    return *end;
}

// With the leak check a sanitized build makes at exit.
[[noreturn]] void LeaveAtOnce(int exitCode) {
    std::fflush(nullptr);
#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check();
#endif
    _exit(exitCode);
}

}  // namespace

void TheRunHasEnded(int exitCode) {
    End& end = TheEnd();
    const std::lock_guard<std::mutex> guard(end.lock);
    end.exitCode = exitCode;
    if (end.toolkitThreadHeld || sound_module::LoadUnderWay()) LeaveAtOnce(exitCode);
}

void HoldThisThreadUntilTheProcessEnds(const std::function<void()>& leaveTheEnd) {
    End& end = TheEnd();
    {
        const std::lock_guard<std::mutex> guard(end.lock);
        if (end.exitCode) LeaveAtOnce(*end.exitCode);  // nobody else is left to end it
        end.toolkitThreadHeld = true;
    }
    leaveTheEnd();
    for (;;) pause();
}

}  // namespace fw
