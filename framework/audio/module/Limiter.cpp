#include "framework/audio/module/Limiter.h"

#include "framework/audio/MixLevels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace fw::mixer {
namespace {

constexpr double kFullScale = 32768.0;
constexpr double kReleaseSeconds = 0.08;

// Where a frame of this peak comes out: unchanged up to the knee, then bent towards the ceiling
// with the same slope at the knee, so the bend cannot be heard as a corner.
double Bent(double peak) {
    constexpr double kKnee = levels::kLimiterKnee, kRoom = levels::kCeiling - levels::kLimiterKnee;
    return peak <= kKnee ? peak : kKnee + kRoom * std::tanh((peak - kKnee) / kRoom);
}

}  // namespace

Limiter::Limiter(int sampleRate, int channels, double makeup)
    : channels_(std::max(channels, 1)),
      makeup_(makeup),
      release_(1.0 - std::exp(-1.0 / (kReleaseSeconds * std::max(sampleRate, 1)))) {}

void Limiter::Process(std::int16_t* samples, std::size_t count) {
    const auto channels = static_cast<std::size_t>(channels_);
    for (std::size_t frame = 0; frame + channels <= count; frame += channels) {
        double peak = 0.0;
        for (std::size_t i = frame; i < frame + channels; ++i) peak = std::max(peak, std::abs(samples[i] * makeup_));
        peak /= kFullScale;
        gain_ += (1.0 - gain_) * release_;
        if (peak > levels::kLimiterKnee) gain_ = std::min(gain_, Bent(peak) / peak);
        for (std::size_t i = frame; i < frame + channels; ++i)
            samples[i] = static_cast<std::int16_t>(std::lround(samples[i] * makeup_ * gain_));
    }
}

}  // namespace fw::mixer
