#pragma once
// Sine sources cheap enough to run thousands of notes at build time.
#include <cmath>
#include <numbers>

namespace resgen {

// A fixed-frequency sine made by rotating a unit vector: no sin() call per sample.
class SineOscillator {
public:
    SineOscillator(double frequency, double sampleRate)
        : stepCos_(std::cos(2.0 * std::numbers::pi * frequency / sampleRate)),
          stepSin_(std::sin(2.0 * std::numbers::pi * frequency / sampleRate)) {}

    double Next() {
        const double value = sin_;
        const double nextCos = cos_ * stepCos_ - sin_ * stepSin_;
        sin_ = sin_ * stepCos_ + cos_ * stepSin_;
        cos_ = nextCos;
        return value;
    }

private:
    double stepCos_;
    double stepSin_;
    double cos_ = 1.0;
    double sin_ = 0.0;
};

// A sine whose frequency may change every sample (vibrato, pitch sweeps).
class GlidingSine {
public:
    explicit GlidingSine(double sampleRate) : sampleRate_(sampleRate) {}

    double Next(double frequency) {
        const double value = std::sin(2.0 * std::numbers::pi * phase_);
        phase_ += frequency / sampleRate_;
        phase_ -= std::floor(phase_);
        return value;
    }

private:
    double sampleRate_;
    double phase_ = 0.0;
};

}  // namespace resgen
