#include "framework/audio/MixLevels.h"
#include "resgen/audio/Filters.h"
#include "resgen/audio/Levels.h"
#include "resgen/audio/Noise.h"
#include "resgen/audio/SoundEffects.h"

#include <cmath>
#include <numbers>

namespace resgen {
namespace {

constexpr double kSeconds = 0.4;  // the game waits for the chime, so it must stay short

// The word of a turned card starts with the chime, and the sounds that tell its first letter
// apart (b, d, p, t, v, z) lie between 1 and 4 kHz: the chime keeps out of that band. Its bells
// are pure tones under it, swelling in softly so that no crack of theirs reaches into it, and its
// click is a breath of air above it, over before the word begins.
constexpr double kClickCutoff = 6000.0;
constexpr double kClickSeconds = 0.006;
constexpr double kClickDecaySeconds = 0.001;
constexpr double kBellAttackSeconds = 0.006;

struct Bell {
    double startSeconds;
    double frequency;  // C5 then G5, a rising fifth
    double level;
    double decaySeconds;
};

constexpr Bell kBells[] = {
    {0.0, 523.25, 0.8, 0.12},
    {0.07, 783.99, 1.0, 0.14},
};

void AddClick(Pcm& sound) {
    Noise noise(7);
    Biquad airy = Biquad::HighPass(sound.sampleRate, kClickCutoff);
    Biquad airier = Biquad::HighPass(sound.sampleRate, kClickCutoff);
    const auto frames = static_cast<std::size_t>(kClickSeconds * sound.sampleRate);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / sound.sampleRate;
        const float air = airier.Process(airy.Process(noise.Next()));
        sound.samples[i] += static_cast<float>(0.3 * std::exp(-t / kClickDecaySeconds) * air);
    }
}

void AddBell(const Bell& bell, Pcm& sound) {
    const auto first = static_cast<std::size_t>(bell.startSeconds * sound.sampleRate);
    for (std::size_t i = first; i < sound.samples.size(); ++i) {
        const double t = static_cast<double>(i - first) / sound.sampleRate;
        const double swell =
            t < kBellAttackSeconds ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / kBellAttackSeconds) : 1.0;
        const double ring = std::exp(-t / bell.decaySeconds);
        sound.samples[i] +=
            static_cast<float>(bell.level * swell * ring * std::sin(2.0 * std::numbers::pi * bell.frequency * t));
    }
}

}  // namespace

Pcm MakeChime(int sampleRate) {
    Pcm sound{sampleRate, 1, std::vector<float>(static_cast<std::size_t>(kSeconds * sampleRate), 0.0f)};
    AddClick(sound);
    for (const Bell& bell : kBells) {
        AddBell(bell, sound);
    }
    NormalizePeak(sound, fw::levels::kChimePeak);
    FadeOut(sound, 0.1);
    return sound;
}

}  // namespace resgen
