#include "resgen/audio/Levels.h"

#include "framework/audio/dsp/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace resgen {

double PeakLevel(const Pcm& sound) { return fw::loudness::Peak(sound.samples); }

double RmsLevel(const Pcm& sound) {
    if (sound.samples.empty()) {
        return 0.0;
    }
    double sum = 0.0;
    for (const float sample : sound.samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return std::sqrt(sum / static_cast<double>(sound.samples.size()));
}

namespace {

void Scale(Pcm& sound, double gain) {
    for (float& sample : sound.samples) {
        sample *= static_cast<float>(gain);
    }
}

}  // namespace

void NormalizePeak(Pcm& sound, double peak) {
    const double loudest = PeakLevel(sound);
    if (loudest <= 0.0) {
        return;
    }
    Scale(sound, peak / loudest);
}

void NormalizeLoudness(Pcm& sound, double lufs, double ceiling) {
    Scale(sound,
          fw::loudness::GainTo(lufs, ceiling, fw::loudness::Lufs(sound.samples, sound.channels, sound.sampleRate),
                               PeakLevel(sound)));
}

void FadeOut(Pcm& sound, double seconds) {
    const std::size_t frames = sound.Frames();
    const std::size_t fadeFrames = std::min(frames, static_cast<std::size_t>(seconds * sound.sampleRate));
    const std::size_t channels = static_cast<std::size_t>(sound.channels);
    for (std::size_t i = 0; i < fadeFrames; ++i) {
        const std::size_t frame = frames - fadeFrames + i;
        // Half a cosine: no corner at either end of the fade.
        const double progress = static_cast<double>(i + 1) / static_cast<double>(fadeFrames);
        const auto gain = static_cast<float>(0.5 * (1.0 + std::cos(std::numbers::pi * progress)));
        for (std::size_t channel = 0; channel < channels; ++channel) {
            sound.samples[frame * channels + channel] *= gain;
        }
    }
}

}  // namespace resgen
