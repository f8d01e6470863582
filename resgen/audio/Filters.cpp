#include "resgen/audio/Filters.h"

#include <cmath>
#include <numbers>

namespace resgen {
namespace {

struct Angle {
    double cosine;
    double alpha;
};

Angle AngleOf(double sampleRate, double frequency, double q) {
    const double omega = 2.0 * std::numbers::pi * frequency / sampleRate;
    return {std::cos(omega), std::sin(omega) / (2.0 * q)};
}

}  // namespace

Biquad Biquad::LowPass(double sampleRate, double frequency, double q) {
    const auto [c, alpha] = AngleOf(sampleRate, frequency, q);
    return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::HighPass(double sampleRate, double frequency, double q) {
    const auto [c, alpha] = AngleOf(sampleRate, frequency, q);
    return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::BandPass(double sampleRate, double frequency, double q) {
    const auto [c, alpha] = AngleOf(sampleRate, frequency, q);
    return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

}  // namespace resgen
