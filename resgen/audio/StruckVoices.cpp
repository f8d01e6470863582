// Mallets, tines and strings: a few sine partials, each with its own exponential decay.
#include "resgen/audio/Instrument.h"
#include "resgen/audio/Noise.h"
#include "resgen/audio/Oscillator.h"

#include <algorithm>
#include <cmath>

namespace resgen {
namespace {

struct Partial {
    double ratio;  // to the fundamental
    double amplitude;
    double decaySeconds;  // time to fall to 1/e, at middle C
};

struct StruckVoice {
    std::vector<Partial> partials;
    double attackSeconds;
    double releaseSeconds;  // 0: rings on after the note ends
    double clickLevel;      // a breath of noise for the mallet's or finger's contact
};

// A string's harmonics: upper ones start weaker and fade sooner, which is what makes it "plucked".
std::vector<Partial> StringPartials(int count, double decaySeconds, double brightness) {
    std::vector<Partial> partials;
    for (int n = 1; n <= count; ++n) {
        partials.push_back({static_cast<double>(n), std::pow(brightness, n - 1) / n, decaySeconds / std::pow(n, 0.8)});
    }
    return partials;
}

const StruckVoice& VoiceOf(Instrument instrument) {
    static const StruckVoice marimba{{{1.0, 1.0, 0.45}, {3.99, 0.22, 0.09}, {9.9, 0.05, 0.025}}, 0.0015, 0.0, 0.04};
    static const StruckVoice musicBox{
        {{1.0, 1.0, 1.1}, {2.0, 0.3, 0.5}, {3.0, 0.1, 0.3}, {5.43, 0.12, 0.07}}, 0.001, 0.0, 0.02};
    static const StruckVoice glockenspiel{
        {{1.0, 1.0, 0.9}, {2.76, 0.35, 0.3}, {5.4, 0.2, 0.12}, {8.93, 0.08, 0.05}}, 0.001, 0.0, 0.03};
    static const StruckVoice ukulele{StringPartials(8, 0.55, 0.8), 0.002, 0.08, 0.03};
    static const StruckVoice harp{StringPartials(6, 0.8, 0.6), 0.003, 0.9, 0.015};
    static const StruckVoice bass{StringPartials(5, 0.9, 0.7), 0.004, 0.07, 0.02};
    switch (instrument) {
        case Instrument::Marimba: return marimba;
        case Instrument::MusicBox: return musicBox;
        case Instrument::Glockenspiel: return glockenspiel;
        case Instrument::Ukulele: return ukulele;
        case Instrument::Harp: return harp;
        default: return bass;
    }
}

constexpr double kMiddleC = 261.63;
constexpr double kSilentAfterDecays = 7.0;  // e^-7 is about -60 dB
constexpr double kInaudible = 1e-3;         // -60 dB: a partial this quiet is not worth computing

// Higher notes ring shorter, as on a real bar or string.
double PitchDecay(double frequency) { return std::clamp(std::pow(kMiddleC / frequency, 0.35), 0.4, 1.6); }

double RingSeconds(const StruckVoice& voice, const NoteSound& note) {
    double longest = 0.0;
    for (const Partial& partial : voice.partials) {
        longest = std::max(longest, partial.decaySeconds * PitchDecay(note.frequency) * kSilentAfterDecays);
    }
    return voice.releaseSeconds > 0 ? std::min(longest, note.seconds + voice.releaseSeconds) : longest;
}

void AddPartials(const StruckVoice& voice, const NoteSound& note, int sampleRate, std::vector<float>& out) {
    for (const Partial& partial : voice.partials) {
        if (partial.ratio * note.frequency >= 0.45 * sampleRate) {
            continue;  // would fold back as an off-key whistle
        }
        SineOscillator sine(partial.ratio * note.frequency, sampleRate);
        const double fall = std::exp(-1.0 / (partial.decaySeconds * PitchDecay(note.frequency) * sampleRate));
        double level = partial.amplitude * note.velocity;
        for (std::size_t i = 0; i < out.size() && level > kInaudible; ++i) {
            out[i] += static_cast<float>(level * sine.Next());
            level *= fall;
        }
    }
}

void AddClick(const StruckVoice& voice, const NoteSound& note, int sampleRate, std::vector<float>& out) {
    Noise noise(note.seed);
    const std::size_t frames = std::min(out.size(), static_cast<std::size_t>(0.004 * sampleRate));
    for (std::size_t i = 0; i < frames; ++i) {
        const double fade = 1.0 - static_cast<double>(i) / static_cast<double>(frames);
        out[i] += static_cast<float>(voice.clickLevel * note.velocity * noise.Next() * fade);
    }
}

// A straight ramp up over attackFrames and, when release is non-zero, down over releaseFrames from releaseStart.
void ShapeEnds(std::vector<float>& out, std::size_t attackFrames, std::size_t releaseStart, std::size_t releaseFrames) {
    for (std::size_t i = 0; i < std::min(attackFrames, out.size()); ++i) {
        out[i] *= static_cast<float>(static_cast<double>(i) / static_cast<double>(attackFrames));
    }
    if (releaseFrames == 0) {
        return;
    }
    for (std::size_t i = releaseStart; i < out.size(); ++i) {
        const double left = 1.0 - static_cast<double>(i - releaseStart) / static_cast<double>(releaseFrames);
        out[i] *= static_cast<float>(std::max(0.0, left));
    }
}

}  // namespace

std::vector<float> RenderStruck(Instrument instrument, const NoteSound& note, int sampleRate) {
    const StruckVoice& voice = VoiceOf(instrument);
    std::vector<float> out(static_cast<std::size_t>(RingSeconds(voice, note) * sampleRate), 0.0f);
    AddPartials(voice, note, sampleRate, out);
    AddClick(voice, note, sampleRate, out);
    ShapeEnds(out, std::max<std::size_t>(1, static_cast<std::size_t>(voice.attackSeconds * sampleRate)),
              static_cast<std::size_t>(note.seconds * sampleRate),
              static_cast<std::size_t>(voice.releaseSeconds * sampleRate));
    return out;
}

}  // namespace resgen
