/*
 * Measures loudness as a listener hears it and the gain to level a sound. WeightedPower runs each
 * channel through the shelf and then the low cut, adding the squared outputs frame by frame. Lufs
 * averages that power over 400 ms blocks started every 100 ms, keeps the blocks above the absolute
 * gate, then those within 10 LU of the kept blocks' mean, and converts their mean. GainTo turns
 * the result and Peak into a gain.
 */
#include "framework/audio/dsp/Loudness.h"

#include "framework/audio/dsp/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace fw::loudness {
namespace {

// Returned for unusable input and for zero power, so zero-power blocks never pass the absolute
// gate.
constexpr double kSilence = -100.0;
constexpr double kAbsoluteGate = -70.0;
constexpr double kRelativeGate = -10.0;
constexpr double kBlockSeconds = 0.4;
constexpr double kStepSeconds = 0.1;  // blocks overlap by three quarters

// The two stages of the K-weighting at any sample rate: a shelf that lifts what lies above 1.5 kHz
// by 4 dB, as the head does, then a high-pass that drops what lies under about 40 Hz.
fw::Biquad HeadShelf(int sampleRate) {
    constexpr double kFrequency = 1681.974450955533, kGainDb = 3.999843853973347, kQ = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * kFrequency / sampleRate);
    const double vh = std::pow(10.0, kGainDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / kQ + k * k;
    return {(vh + vb * k / kQ + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / kQ + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / kQ + k * k) / a0};
}

fw::Biquad LowCut(int sampleRate) {
    constexpr double kFrequency = 38.13547087602444, kQ = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * kFrequency / sampleRate);
    const double a0 = 1.0 + k / kQ + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / kQ + k * k) / a0};
}

// Each frame's K-weighted power, the channels added.
std::vector<double> WeightedPower(std::span<const float> interleaved, int channels, int sampleRate) {
    // A trailing partial frame is dropped: 7 samples of 2 channels give 3 frames.
    const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
    std::vector<double> power(frames, 0.0);
    for (int channel = 0; channel < channels; ++channel) {
        // Fresh filters for each channel, so no channel's filter memory carries into the next.
        fw::Biquad shelf = HeadShelf(sampleRate), cut = LowCut(sampleRate);
        for (std::size_t frame = 0; frame < frames; ++frame) {
            const double y = cut.Process(shelf.Process(interleaved[frame * channels + channel]));
            power[frame] += y * y;
        }
    }
    return power;
}

// Zero or negative power maps to kSilence rather than taking the logarithm of zero.
double ToLufs(double meanPower) { return meanPower > 0.0 ? -0.691 + 10.0 * std::log10(meanPower) : kSilence; }

double MeanAbove(const std::vector<double>& blocks, double gateLufs) {
    double sum = 0.0;
    int count = 0;
    for (const double block : blocks) {
        if (ToLufs(block) > gateLufs) {
            sum += block;
            ++count;
        }
    }
    // 0.0 when no block passes the gate, which ToLufs reads as silence.
    return count > 0 ? sum / count : 0.0;
}

}  // namespace

double Lufs(std::span<const float> interleaved, int channels, int sampleRate) {
    if (channels <= 0 || sampleRate <= 0 || interleaved.size() < static_cast<std::size_t>(channels)) return kSilence;
    const std::vector<double> power = WeightedPower(interleaved, channels, sampleRate);
    // A sound shorter than one block is one block: at 48 kHz a block is 19200 frames and the step
    // 4800, so 1000 frames give a single block of 1000.
    const auto block = std::min(power.size(), static_cast<std::size_t>(kBlockSeconds * sampleRate));
    const auto step = static_cast<std::size_t>(kStepSeconds * sampleRate);
    std::vector<double> blocks;
    for (std::size_t start = 0; start + block <= power.size(); start += step) {
        double sum = 0.0;
        for (std::size_t i = start; i < start + block; ++i) sum += power[i];
        blocks.push_back(sum / static_cast<double>(block));
    }
    // The relative gate sits 10 LU under the loudness of the blocks that passed the absolute gate.
    const double ungated = MeanAbove(blocks, kAbsoluteGate);
    return ToLufs(MeanAbove(blocks, ToLufs(ungated) + kRelativeGate));
}

double Peak(std::span<const float> samples) {
    double peak = 0.0;
    for (const float sample : samples) peak = std::max(peak, static_cast<double>(std::abs(sample)));
    return peak;
}

double GainTo(double targetLufs, double ceilingPeak, double lufs, double peak) {
    // With a zero peak there is nothing to scale, so the gain is 1.
    if (peak <= 0.0) return 1.0;
    // Target -23 at -29 LUFS asks about 2.0; a 0.6 peak under a 0.9 ceiling allows 1.5, so 1.5.
    return std::min(std::pow(10.0, (targetLufs - lufs) / 20.0), ceilingPeak / peak);
}

}  // namespace fw::loudness
