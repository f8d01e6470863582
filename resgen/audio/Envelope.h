#pragma once
// Attack, decay, sustain, release: the loudness of a held note over time.
#include <algorithm>

namespace resgen {

struct Adsr {
    double attackSeconds;
    double decaySeconds;
    double sustainLevel;
    double releaseSeconds;

    // Level at time t of a note held for heldSeconds; zero once the release is over.
    double LevelAt(double t, double heldSeconds) const {
        const double beforeRelease = HeldLevel(std::min(t, heldSeconds));
        if (t <= heldSeconds) {
            return beforeRelease;
        }
        return beforeRelease * std::max(0.0, 1.0 - (t - heldSeconds) / releaseSeconds);
    }
    double TotalSeconds(double heldSeconds) const { return heldSeconds + releaseSeconds; }

private:
    double HeldLevel(double t) const {
        if (t < attackSeconds) {
            return t / attackSeconds;
        }
        const double intoDecay = std::min(1.0, (t - attackSeconds) / decaySeconds);
        return 1.0 - (1.0 - sustainLevel) * intoDecay;
    }
};

}  // namespace resgen
