#pragma once
// Sound as the generator makes it: interleaved float samples, full scale at ±1.
#include <cstddef>
#include <vector>

namespace resgen {

struct Pcm {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<float> samples;  // interleaved when there are several channels

    std::size_t Frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double Seconds() const { return static_cast<double>(Frames()) / sampleRate; }
};

}  // namespace resgen
