#pragma once
// Timing the shipped tunes as the program plays them: how long a call blocks the event loop, and
// how long until the tune's first samples reach the mixer.
#include "framework/audio/AudioDevice.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace tunes {

using Clock = std::chrono::steady_clock;

inline constexpr const char* kShippedTunes[] = {"sndOpening-Converted.mov", "sndSlow-Converted.mov",
                                                "sndFast-Converted.mov"};

// The tune file's bytes as the build made them, still scrambled.
inline std::string ShippedTuneFile(const char* fileName) {
    std::ifstream in(std::filesystem::path(MATCHGAME_BUILD_DIR) / "Resources" / fileName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Ms from start until some mixer channel plays, which in a benchmark playing nothing else is the
// tune's first samples reaching the mixer; negative when nothing played within five seconds.
inline double MsUntilAChannelPlays(Clock::time_point start) {
    constexpr auto kLimit = std::chrono::seconds(5);
    while (fw::audio::ChannelsMixing() == 0) {
        if (Clock::now() - start > kLimit) return -1.0;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return MsSince(start);
}

// Waits until no channel plays, so the next measurement starts from silence.
inline void WaitForSilence() {
    while (fw::audio::ChannelsMixing() != 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// One call's blocking time becomes the iteration's time; the delays until it sounded are averaged
// into a counter of their own.
class Recorder {
public:
    explicit Recorder(benchmark::State& state) : state_(state) {}
    ~Recorder() {
        state_.counters["first_samples_ms"] = benchmark::Counter(soundedMs_, benchmark::Counter::kAvgIterations);
    }
    void Add(double blockedMs, double soundedMs) {
        state_.SetIterationTime(blockedMs / 1000.0);
        soundedMs_ += soundedMs;
    }

private:
    benchmark::State& state_;
    double soundedMs_ = 0.0;
};

}  // namespace tunes
