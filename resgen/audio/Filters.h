#pragma once
// Second-order filters (the usual audio-cookbook biquads) for noise colour and formants.
#include "framework/audio/dsp/Biquad.h"

namespace resgen {

class Biquad {
public:
    static Biquad LowPass(double sampleRate, double frequency, double q = 0.7071);
    static Biquad HighPass(double sampleRate, double frequency, double q = 0.7071);
    // Peak gain 1 at frequency; q sets the width.
    static Biquad BandPass(double sampleRate, double frequency, double q);

    float Process(float input) { return static_cast<float>(stage_.Process(input)); }

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : stage_{b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0} {}

    fw::Biquad stage_;
};

}  // namespace resgen
