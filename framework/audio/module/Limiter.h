#pragma once
// The last stage of the mix: brings the sum of the channels, which the mixer adds with room to
// spare, back to its level, and bends its loudest moments under the ceiling. Under the knee the
// sound passes untouched; over it the peaks are bent smoothly towards the ceiling, never reaching
// it, and the gain comes back gently once they have passed. Nothing is clipped.
#include <cstddef>
#include <cstdint>

namespace fw::mixer {

class Limiter {
public:
    Limiter(int sampleRate, int channels, double makeup);

    // Interleaved 16-bit frames, in place.
    void Process(std::int16_t* samples, std::size_t count);
    void Reset() { gain_ = 1.0; }

private:
    int channels_;
    double makeup_;
    double release_;  // how much of the way back to unity the gain goes each frame
    double gain_ = 1.0;
};

}  // namespace fw::mixer
