// A light kit for children's music: soft kick, brushed snare, hi-hat, shaker and wood block.
#include "resgen/audio/Filters.h"
#include "resgen/audio/Instrument.h"
#include "resgen/audio/Noise.h"
#include "resgen/audio/Oscillator.h"

#include <cmath>

namespace resgen {
namespace {

std::vector<float> Silence(double seconds, int sampleRate) {
    return std::vector<float>(static_cast<std::size_t>(seconds * sampleRate), 0.0f);
}

double Decay(double t, double seconds) { return std::exp(-t / seconds); }

// A falling sine: the thump of a soft bass drum.
std::vector<float> Kick(const NoteSound& note, int sampleRate) {
    std::vector<float> out = Silence(0.35, sampleRate);
    GlidingSine sine(sampleRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double frequency = 52.0 + 95.0 * Decay(t, 0.035);
        out[i] = static_cast<float>(note.velocity * Decay(t, 0.11) * sine.Next(frequency) * std::min(1.0, t / 0.002));
    }
    return out;
}

// Noise shaped by a filter and an exponential fall; the snare adds a short body tone.
std::vector<float> FilteredNoise(const NoteSound& note, int sampleRate, Biquad filter, double decaySeconds,
                                 double attackSeconds, double lengthSeconds) {
    std::vector<float> out = Silence(lengthSeconds, sampleRate);
    Noise noise(note.seed);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double rise = attackSeconds > 0 ? std::min(1.0, t / attackSeconds) : 1.0;
        out[i] = static_cast<float>(note.velocity * rise * Decay(t, decaySeconds) * filter.Process(noise.Next()));
    }
    return out;
}

std::vector<float> Snare(const NoteSound& note, int sampleRate) {
    std::vector<float> out =
        FilteredNoise(note, sampleRate, Biquad::BandPass(sampleRate, 2200.0, 0.7), 0.055, 0.0, 0.25);
    SineOscillator body(185.0, sampleRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] +=
            static_cast<float>(0.5 * note.velocity * Decay(static_cast<double>(i) / sampleRate, 0.04) * body.Next());
    }
    return out;
}

// Two inharmonic partials that die at once: a hollow "tok".
std::vector<float> WoodBlock(const NoteSound& note, int sampleRate) {
    std::vector<float> out = Silence(0.12, sampleRate);
    SineOscillator low(820.0, sampleRate);
    SineOscillator high(2280.0, sampleRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        out[i] =
            static_cast<float>(note.velocity * (Decay(t, 0.022) * low.Next() + 0.3 * Decay(t, 0.01) * high.Next()));
    }
    return out;
}

}  // namespace

std::vector<float> RenderDrum(Instrument instrument, const NoteSound& note, int sampleRate) {
    switch (instrument) {
        case Instrument::Kick: return Kick(note, sampleRate);
        case Instrument::Snare: return Snare(note, sampleRate);
        case Instrument::HiHat:
            return FilteredNoise(note, sampleRate, Biquad::HighPass(sampleRate, 7500.0), 0.022, 0.0, 0.12);
        case Instrument::Shaker:
            return FilteredNoise(note, sampleRate, Biquad::BandPass(sampleRate, 5500.0, 0.9), 0.035, 0.012, 0.15);
        default: return WoodBlock(note, sampleRate);
    }
}

}  // namespace resgen
