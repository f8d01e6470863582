#pragma once
// Second-order filters (the usual audio-cookbook biquads) for noise colour and formants.
namespace resgen {

class Biquad {
public:
    static Biquad LowPass(double sampleRate, double frequency, double q = 0.7071);
    static Biquad HighPass(double sampleRate, double frequency, double q = 0.7071);
    // Peak gain 1 at frequency; q sets the width.
    static Biquad BandPass(double sampleRate, double frequency, double q);

    float Process(float input) {
        const double output = b0_ * input + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = input;
        y2_ = y1_;
        y1_ = output;
        return static_cast<float>(output);
    }

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

}  // namespace resgen
