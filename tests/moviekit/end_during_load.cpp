// A run that ends at a chosen moment of the sound module's load: it starts the load as the first
// window shown does, waits, then ends as the program does after its event loop. The argument is
// how long it waits, in microseconds, or "constructing": until the module's start-up has begun
// (other_module.cpp, CONSTRUCTOR_HANGS). Just before the end it writes the steady clock's reading,
// in microseconds, so that a test can time the end.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "framework/audio/SoundModuleLoader.h"
#include "framework/run/RuntimeInternal.h"

namespace {

std::atomic<bool> moduleConstructing{false};

// False when the module's start-up never began.
bool WaitFor(const std::string& moment) {
    if (moment != "constructing") {
        std::this_thread::sleep_for(std::chrono::microseconds(std::stoll(moment)));
        return true;
    }
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (!moduleConstructing && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return moduleConstructing;
}

}  // namespace

extern "C" void matchgame_test_module_constructs() { moduleConstructing = true; }

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: end_during_load <microseconds>|constructing\n", stderr);
        return 2;
    }
    fw::sound_module::StartLoading();
    if (!WaitFor(argv[1])) {
        std::fputs("end_during_load: the module's start-up never began\n", stderr);
        return 3;
    }
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    std::fflush(stdout);
    fw::EndRun({}, 0);
    return 0;
}
