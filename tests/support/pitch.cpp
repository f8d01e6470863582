#include "support/pitch.h"

#include <algorithm>
#include <cmath>

namespace fixtures {

std::vector<double> PitchesHz(const fw::speech::Pcm& pcm) {
    std::vector<double> pitches;
    if (pcm.sampleRate <= 0) return pitches;
    const auto frame = static_cast<std::size_t>(pcm.sampleRate / 25);
    const std::size_t shortestLag = static_cast<std::size_t>(pcm.sampleRate / 500);
    const std::size_t longestLag = static_cast<std::size_t>(pcm.sampleRate / 70);
    // Read through a plain array: the loops below run millions of times a word, which an
    // unoptimised, sanitized build makes slow through any call in them.
    const std::vector<double> samples(pcm.samples.begin(), pcm.samples.end());
    const double* at = samples.data();
    for (std::size_t start = 0; start + frame + longestLag <= samples.size(); start += frame / 2) {
        double energy = 0.0;
        for (std::size_t i = start; i < start + frame; ++i) energy += at[i] * at[i];
        if (energy < 1e6 * static_cast<double>(frame)) continue;  // a pause, not a voice
        std::vector<double> correlations;
        for (std::size_t lag = shortestLag; lag <= longestLag; ++lag) {
            double product = 0.0, shiftedEnergy = 0.0;
            for (std::size_t i = start; i < start + frame; ++i) {
                product += at[i] * at[i + lag];
                shiftedEnergy += at[i + lag] * at[i + lag];
            }
            correlations.push_back(product / std::sqrt(energy * shiftedEnergy));
        }
        // A voice correlates as well at two periods as at one: the shortest lag that comes close to
        // the best is the period, not half the pitch.
        const double best = *std::max_element(correlations.begin(), correlations.end());
        for (std::size_t i = 1; i + 1 < correlations.size(); ++i) {
            const bool peak = correlations[i] >= correlations[i - 1] && correlations[i] >= correlations[i + 1];
            if (best > 0.7 && peak && correlations[i] >= 0.9 * best) {
                pitches.push_back(static_cast<double>(pcm.sampleRate) / static_cast<double>(shortestLag + i));
                break;
            }
        }
    }
    return pitches;
}

double MedianHz(std::vector<double> pitches) {
    if (pitches.empty()) return 0.0;
    std::nth_element(pitches.begin(), pitches.begin() + static_cast<std::ptrdiff_t>(pitches.size() / 2), pitches.end());
    return pitches[pitches.size() / 2];
}

double PitchMoveSemitones(const std::vector<double>& pitches) {
    const auto half = static_cast<std::ptrdiff_t>(pitches.size() / 2);
    const double first = MedianHz({pitches.begin(), pitches.begin() + half});
    const double second = MedianHz({pitches.begin() + half, pitches.end()});
    return first > 0.0 && second > 0.0 ? 12.0 * std::log2(second / first) : 0.0;
}

}  // namespace fixtures
