#include "resgen/audio/Synthesizer.h"

#include "framework/audio/MixLevels.h"
#include "resgen/audio/Arrangement.h"
#include "resgen/audio/Levels.h"
#include "resgen/audio/Reverb.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace resgen {
namespace {

// Mastered so that, played at the game's volume, a tune sounds at its level in the mix, its peaks
// within theirs.
const double kLoudness = fw::levels::kTuneLoudness - 20.0 * std::log10(fw::levels::kTuneVolume);  // about -18 LUFS
constexpr double kPeak = fw::levels::kTunePeak / fw::levels::kTuneVolume;                         // about -2 dBFS
constexpr double kFadeSeconds = 1.5;

void MixNote(const TimedNote& note, int sampleRate, Pcm& stereo, std::vector<float>& send) {
    const std::vector<float> mono = RenderNote(note.instrument, note.sound, sampleRate);
    // Equal-power pan: a note keeps its loudness wherever it sits.
    const double angle = (note.pan + 1.0) * std::numbers::pi / 4.0;
    const auto left = static_cast<float>(note.gain * std::cos(angle));
    const auto right = static_cast<float>(note.gain * std::sin(angle));
    const auto sendGain = static_cast<float>(note.gain * note.reverbSend);
    const auto first = static_cast<std::size_t>(std::lround(note.startSeconds * sampleRate));
    const std::size_t frames = stereo.Frames();
    for (std::size_t i = 0; i < mono.size() && first + i < frames; ++i) {
        stereo.samples[2 * (first + i)] += left * mono[i];
        stereo.samples[2 * (first + i) + 1] += right * mono[i];
        send[first + i] += sendGain * mono[i];
    }
}

}  // namespace

Pcm RenderTune(const TuneScore& score, int sampleRate) {
    Pcm stereo{sampleRate, 2, {}};
    const auto frames = static_cast<std::size_t>(TuneSeconds(score) * sampleRate);
    stereo.samples.assign(2 * frames, 0.0f);
    std::vector<float> send(frames, 0.0f);
    for (const TimedNote& note : Arrange(score)) {
        MixNote(note, sampleRate, stereo, send);
    }
    AddReverb(send, stereo);
    FadeOut(stereo, kFadeSeconds);
    NormalizeLoudness(stereo, kLoudness, kPeak);
    return stereo;
}

}  // namespace resgen
