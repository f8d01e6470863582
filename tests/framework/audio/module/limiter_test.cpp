// The last stage of the mix: what it leaves alone, how it bends what is too loud, how soon it lets
// go after a burst, and that it starts afresh only while no audio thread can be running it.
#include "framework/audio/module/Limiter.h"
#include "framework/audio/MixLevels.h"
#include "framework/audio/module/Mixer.h"
#include "support/child_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr double kFullScale = 32768.0;
// The mixer adds its channels at this fraction of their level; the limiter brings them back.
constexpr double kMakeup = static_cast<double>(MIX_MAX_VOLUME) / fw::levels::kMixHeadroomVolume;

// A stretch of tone at the level the sum comes to once the limiter's makeup has brought it back.
struct Stretch {
    double level;  // fraction of full scale
    int ms;
};

// A 1 kHz tone through the limiter, in the device's buffers; the output as fractions of full scale.
std::vector<double> ThroughLimiter(const std::vector<Stretch>& stretches) {
    std::vector<std::int16_t> samples;
    for (const Stretch& stretch : stretches) {
        const int frames = kRate * stretch.ms / 1000;
        for (int frame = 0; frame < frames; ++frame) {
            const double value = stretch.level / kMakeup * std::sin(2 * std::numbers::pi * 1000 * frame / kRate);
            samples.insert(samples.end(), kChannels, static_cast<std::int16_t>(std::lround(value * kFullScale)));
        }
    }
    fw::mixer::Limiter limiter(kRate, kChannels, kMakeup);
    constexpr std::size_t kBuffer = 1024 * kChannels;
    for (std::size_t at = 0; at < samples.size(); at += kBuffer)
        limiter.Process(samples.data() + at, std::min(kBuffer, samples.size() - at));
    std::vector<double> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(), [](std::int16_t s) { return s / kFullScale; });
    return out;
}

// The loudest sample of the output from fromMs, over lengthMs.
double PeakOf(const std::vector<double>& out, int fromMs, int lengthMs) {
    const auto at = [](int ms) { return static_cast<std::size_t>(kRate * ms / 1000 * kChannels); };
    const auto first = out.begin() + static_cast<std::ptrdiff_t>(std::min(at(fromMs), out.size()));
    const auto last = out.begin() + static_cast<std::ptrdiff_t>(std::min(at(fromMs + lengthMs), out.size()));
    double peak = 0.0;
    for (auto sample = first; sample != last; ++sample) peak = std::max(peak, std::abs(*sample));
    return peak;
}

TEST(LimiterTest, LeavesWhatStaysUnderTheKneeAndBendsWhatLiesOverItUnderTheCeiling) {
    struct Row {
        double level, heard;
    };
    const Row rows[] = {
        {0.100, 0.100}, {0.500, 0.500}, {0.700, 0.700},                  // under the knee: untouched
        {0.800, 0.793}, {0.900, 0.851}, {1.200, 0.889}, {1.900, 0.891},  // over it: bent
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        const double heard = PeakOf(ThroughLimiter({{row.level, 300}}), 200, 100);
        EXPECT_NEAR(heard, row.heard, 0.002);
        EXPECT_LE(heard, fw::levels::kCeiling);
    }
}

// A burst bends the sum; the gain then comes back within a fraction of a second, gently enough that
// the return cannot be heard as a step.
TEST(LimiterTest, TheGainComesBackGentlyWithinAFractionOfASecondAfterABurst) {
    constexpr double kQuiet = 0.3;
    const std::vector<double> out = ThroughLimiter({{1.5, 100}, {kQuiet, 600}});
    struct Row {
        int afterMs;
        double lowest, highest;  // of the gain
    };
    const Row rows[] = {{10, 0.55, 0.75}, {80, 0.80, 0.90}, {400, 0.99, 1.0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.afterMs);
        const double gain = PeakOf(out, 100 + row.afterMs, 2) / kQuiet;
        EXPECT_GE(gain, row.lowest);
        EXPECT_LE(gain, row.highest + 0.002);
    }
}

std::mutex resetsLock;
std::vector<bool> openAtReset;

void NoteWhetherTheDeviceIsOpen() {
    const std::lock_guard<std::mutex> guard(resetsLock);
    openAtReset.push_back(Mix_QuerySpec(nullptr, nullptr, nullptr) != 0);
}

// SDL_mixer keeps the limiter in the output path across a close, so once a device opens, its audio
// thread may be running the limiter: the reset comes first, as the device opens the first time and
// each time again. The test runs in a child, whose mixer has opened no device before.
TEST(LimiterTest, StartsAfreshOnlyWhileNoDeviceIsOpen) {
    if (!fixtures::InChildProcess()) {
        const fixtures::ChildResult child = fixtures::RerunCurrentTestInChild({});
        EXPECT_EQ(child.exitCode, 0) << child.standardOutput << child.standardError;
        return;
    }
    fw::mixer::ObserveLimiterResets(NoteWhetherTheDeviceIsOpen);
    for (int opening = 0; opening < 2; ++opening) {
        ASSERT_TRUE(fw::mixer::Start());
        fw::mixer::Stop();
    }
    fw::mixer::ObserveLimiterResets(nullptr);
    const std::lock_guard<std::mutex> guard(resetsLock);
    EXPECT_EQ(openAtReset, std::vector<bool>(2, false));
}

}  // namespace
