/*
 * Adds a simple stereo reverb to sound. AddReverb runs the mono send through two Rooms, one per
 * side, whose delays differ slightly, and adds each Room's output onto its own channel. Each Room
 * sums four feedback comb filters and passes that sum through two all-pass stages in series.
 */
#include "resgen/audio/Reverb.h"

#include <array>

namespace resgen {
namespace {

class Comb {
public:
    explicit Comb(std::size_t length) : buffer_(length, 0.0f) {}
    float Process(float input) {
        const float output = buffer_[index_];
        // A one-pole low-pass inside the feedback loop: each pass takes 70% of the new output and
        // 30% of the last filtered value.
        filtered_ = output * (1.0f - kDamping) + filtered_ * kDamping;  // highs die first, as in a room
        buffer_[index_] = input + filtered_ * kFeedback;
        index_ = (index_ + 1) % buffer_.size();
        return output;
    }

private:
    // Kept below 1, so each echo is weaker than the one before and the tail dies away.
    static constexpr float kFeedback = 0.8f;
    static constexpr float kDamping = 0.3f;
    std::vector<float> buffer_;
    std::size_t index_ = 0;
    float filtered_ = 0.0f;
};

class AllPass {
public:
    explicit AllPass(std::size_t length) : buffer_(length, 0.0f) {}
    float Process(float input) {
        const float delayed = buffer_[index_];
        buffer_[index_] = input + delayed * 0.5f;
        index_ = (index_ + 1) % buffer_.size();
        return delayed - input;
    }

private:
    std::vector<float> buffer_;
    std::size_t index_ = 0;
};

// Delays in samples at 44.1 kHz, scaled for other rates; the right side runs a little longer.
class Room {
public:
    Room(int sampleRate, std::size_t spread) {
        constexpr std::array<std::size_t, 4> kCombs = {1116, 1188, 1277, 1356};
        constexpr std::array<std::size_t, 2> kAllPasses = {556, 441};
        // At 48 kHz the 1116-sample comb becomes 1116*48000/44100, about 1214 samples, so it keeps
        // the same delay in time.
        const double scale = sampleRate / 44100.0;
        for (const std::size_t length : kCombs) {
            combs_.emplace_back(static_cast<std::size_t>(static_cast<double>(length + spread) * scale));
        }
        for (const std::size_t length : kAllPasses) {
            allPasses_.emplace_back(static_cast<std::size_t>(static_cast<double>(length + spread) * scale));
        }
    }
    float Process(float input) {
        float sum = 0.0f;
        for (Comb& comb : combs_) {
            sum += comb.Process(input);
        }
        for (AllPass& allPass : allPasses_) {
            sum = allPass.Process(sum);
        }
        // A quarter: one share for each of the four combs.
        return sum * 0.25f;
    }

private:
    std::vector<Comb> combs_;
    std::vector<AllPass> allPasses_;
};

}  // namespace

void AddReverb(const std::vector<float>& send, Pcm& stereo) {
    Room left(stereo.sampleRate, 0);
    // Adding 23 samples to every delay on the right keeps the two sides from echoing in step.
    Room right(stereo.sampleRate, 23);
    // The indexing assumes stereo holds two interleaved channels, and only frames present in both
    // send and stereo are touched.
    const std::size_t frames = std::min(send.size(), stereo.Frames());
    for (std::size_t i = 0; i < frames; ++i) {
        stereo.samples[2 * i] += left.Process(send[i]);
        stereo.samples[2 * i + 1] += right.Process(send[i]);
    }
}

}  // namespace resgen
