#include "framework/MixLevels.h"
#include "resgen/audio/Filters.h"
#include "resgen/audio/Instrument.h"
#include "resgen/audio/Levels.h"
#include "resgen/audio/Noise.h"
#include "resgen/audio/SoundEffects.h"

#include <cmath>

namespace resgen {
namespace {

constexpr double kSeconds = 0.45;  // the game waits for the chime, so it must stay short

struct Bell {
    double startSeconds;
    double frequency;
    Instrument voice;
    double velocity;
};

// C6 then G6, each a glockenspiel with a music-box tine under it for warmth.
constexpr Bell kBells[] = {
    {0.012, 1046.5, Instrument::Glockenspiel, 0.8},
    {0.012, 1046.5, Instrument::MusicBox, 0.35},
    {0.105, 1568.0, Instrument::Glockenspiel, 0.9},
    {0.105, 1568.0, Instrument::MusicBox, 0.35},
};

void AddClick(Pcm& sound) {
    Noise noise(7);
    Biquad bright = Biquad::HighPass(sound.sampleRate, 2500.0);
    const auto frames = static_cast<std::size_t>(0.008 * sound.sampleRate);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / sound.sampleRate;
        sound.samples[i] += static_cast<float>(0.5 * std::exp(-t / 0.0015) * bright.Process(noise.Next()));
    }
}

void AddBell(const Bell& bell, Pcm& sound) {
    const std::vector<float> note = RenderNote(bell.voice, {bell.frequency, 0.3, bell.velocity, 11}, sound.sampleRate);
    const auto first = static_cast<std::size_t>(bell.startSeconds * sound.sampleRate);
    for (std::size_t i = 0; i < note.size() && first + i < sound.samples.size(); ++i) {
        sound.samples[first + i] += note[i];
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
    FadeOut(sound, 0.15);
    return sound;
}

}  // namespace resgen
