// A hen's voice: a buzzing glottal source with wobbly pitch, shaped by three vocal-tract resonances,
// with noise bursts where the beak closes and opens ("k").
#include "framework/audio/MixLevels.h"
#include "resgen/audio/Filters.h"
#include "resgen/audio/Levels.h"
#include "resgen/audio/Noise.h"
#include "resgen/audio/SoundEffects.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace resgen {
namespace {

constexpr double kSeconds = 1.0;

struct Syllable {
    double startSeconds;
    double seconds;
    std::array<double, 3> pitch;     // Hz at the start, a third of the way in, and the end
    std::array<double, 3> formants;  // Hz
    double loudness;
    bool openingK;  // "KAAK" starts with a burst as well as ending with one
};

constexpr Syllable kCluck[] = {
    {0.03, 0.075, {380, 430, 330}, {650, 1500, 2900}, 0.6, false},
    {0.19, 0.07, {390, 440, 340}, {650, 1500, 2900}, 0.7, false},
    {0.34, 0.075, {400, 450, 350}, {650, 1500, 2900}, 0.65, false},
    {0.52, 0.055, {420, 460, 440}, {500, 1100, 2600}, 0.5, false},
    {0.60, 0.30, {700, 1000, 800}, {1100, 1900, 3200}, 1.0, true},
};

double PitchAt(const Syllable& syllable, double progress) {
    const auto& p = syllable.pitch;
    return progress < 1.0 / 3.0 ? p[0] + (p[1] - p[0]) * progress * 3.0
                                : p[1] + (p[2] - p[1]) * (progress - 1.0 / 3.0) * 1.5;
}

// Quick onset, a fall over the last third: the vowel is cut short as the beak closes.
double VowelEnvelope(double progress) {
    return std::min(1.0, progress / 0.08) * (progress < 0.66 ? 1.0 : std::pow((1.0 - progress) / 0.34, 1.5));
}

void AddVowel(const Syllable& syllable, Noise& noise, Pcm& sound) {
    const int rate = sound.sampleRate;
    std::array<Biquad, 3> tract = {Biquad::BandPass(rate, syllable.formants[0], 5.0),
                                   Biquad::BandPass(rate, syllable.formants[1], 7.0),
                                   Biquad::BandPass(rate, syllable.formants[2], 8.0)};
    constexpr std::array<double, 3> kFormantGains = {1.0, 0.8, 0.45};
    const auto first = static_cast<std::size_t>(syllable.startSeconds * rate);
    const auto frames = static_cast<std::size_t>(syllable.seconds * rate);
    double phase = 0.0;
    double jitter = 1.0;  // each glottal cycle a little off: the rasp of a bird's voice
    for (std::size_t i = 0; i < frames && first + i < sound.samples.size(); ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(frames);
        const double buzz = 1.0 - 2.0 * phase + 0.35 * noise.Next();  // sawtooth plus breath
        double voice = 0.0;
        for (std::size_t f = 0; f < tract.size(); ++f) {
            voice += kFormantGains[f] * tract[f].Process(static_cast<float>(buzz));
        }
        sound.samples[first + i] += static_cast<float>(syllable.loudness * VowelEnvelope(progress) * voice);
        phase += PitchAt(syllable, progress) * jitter / rate;
        if (phase >= 1.0) {
            phase -= 1.0;
            jitter = 1.0 + 0.06 * noise.Next();
        }
    }
}

// The "k": a short hiss around 2.5 kHz.
void AddBurst(double startSeconds, double loudness, Noise& noise, Pcm& sound) {
    Biquad click = Biquad::BandPass(sound.sampleRate, 2500.0, 1.5);
    const auto first = static_cast<std::size_t>(startSeconds * sound.sampleRate);
    const auto frames = static_cast<std::size_t>(0.018 * sound.sampleRate);
    for (std::size_t i = 0; i < frames && first + i < sound.samples.size(); ++i) {
        const double t = static_cast<double>(i) / sound.sampleRate;
        sound.samples[first + i] += static_cast<float>(loudness * std::exp(-t / 0.005) * click.Process(noise.Next()));
    }
}

}  // namespace

Pcm MakeHenCluck(int sampleRate) {
    Pcm sound{sampleRate, 1, std::vector<float>(static_cast<std::size_t>(kSeconds * sampleRate), 0.0f)};
    Noise noise(2024);
    for (const Syllable& syllable : kCluck) {
        if (syllable.openingK) {
            AddBurst(syllable.startSeconds - 0.015, syllable.loudness, noise, sound);
        }
        AddVowel(syllable, noise, sound);
        AddBurst(syllable.startSeconds + syllable.seconds + 0.008, 0.6 * syllable.loudness, noise, sound);
    }
    NormalizePeak(sound, fw::levels::kHenPeak);
    FadeOut(sound, 0.03);
    return sound;
}

}  // namespace resgen
