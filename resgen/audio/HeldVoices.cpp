// Voices that sound for as long as the note is held: a breathy flute and a soft string pad.
#include "resgen/audio/Envelope.h"
#include "resgen/audio/Filters.h"
#include "resgen/audio/Instrument.h"
#include "resgen/audio/Noise.h"
#include "resgen/audio/Oscillator.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace resgen {
namespace {

constexpr Adsr kFluteEnvelope{0.06, 0.2, 0.75, 0.15};
constexpr Adsr kPadEnvelope{0.45, 0.6, 0.8, 0.9};

// Vibrato that sets in after the attack, as a player's would.
double VibratoFactor(double t) {
    const double depth = 0.0045 * std::min(1.0, std::max(0.0, (t - 0.15) / 0.35));
    return 1.0 + depth * std::sin(2.0 * std::numbers::pi * 5.2 * t);
}

std::vector<float> RenderFlute(const NoteSound& note, int sampleRate) {
    const auto frames = static_cast<std::size_t>(kFluteEnvelope.TotalSeconds(note.seconds) * sampleRate);
    std::vector<float> out(frames);
    Noise noise(note.seed);
    Biquad breathColour = Biquad::BandPass(sampleRate, std::min(2.0 * note.frequency, 5000.0), 1.2);
    double phase = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // Harmonics as powers of the fundamental's unit vector: one sin/cos pair per sample.
        const std::complex<double> z = std::polar(1.0, 2.0 * std::numbers::pi * phase);
        const std::complex<double> z2 = z * z;
        const double tone = z.imag() + 0.28 * z2.imag() + 0.1 * (z2 * z).imag() + 0.04 * (z2 * z2).imag();
        const double breath = 0.35 * breathColour.Process(noise.Next());
        out[i] = static_cast<float>(note.velocity * kFluteEnvelope.LevelAt(t, note.seconds) * 0.8 * (tone + breath));
        phase += note.frequency * VibratoFactor(t) / sampleRate;
        phase -= std::floor(phase);
    }
    return out;
}

// Two slightly detuned voices with a soft fall-off of harmonics: a warm, slowly breathing chord tone.
std::vector<float> RenderPad(const NoteSound& note, int sampleRate) {
    const auto frames = static_cast<std::size_t>(kPadEnvelope.TotalSeconds(note.seconds) * sampleRate);
    std::vector<float> out(frames, 0.0f);
    constexpr double kDetune[] = {0.996, 1.004};
    constexpr int kHarmonics = 4;
    for (const double detune : kDetune) {
        for (int n = 1; n <= kHarmonics; ++n) {
            SineOscillator sine(note.frequency * detune * n, sampleRate);
            const double amplitude = 0.5 / (n * n * 0.7 + 0.3);
            for (float& sample : out) {
                sample += static_cast<float>(amplitude * sine.Next());
            }
        }
    }
    for (std::size_t i = 0; i < frames; ++i) {
        out[i] *=
            static_cast<float>(note.velocity * kPadEnvelope.LevelAt(static_cast<double>(i) / sampleRate, note.seconds));
    }
    return out;
}

}  // namespace

std::vector<float> RenderHeld(Instrument instrument, const NoteSound& note, int sampleRate) {
    return instrument == Instrument::Flute ? RenderFlute(note, sampleRate) : RenderPad(note, sampleRate);
}

}  // namespace resgen
