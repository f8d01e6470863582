#pragma once
// Decoded frames to the mixer's output format. It takes its input format from the first frame;
// later frames in another format (seen only in damaged files) are dropped.
#include "framework/AudioDevice.h"

#include <cstdint>
#include <memory>
#include <vector>

struct AVFrame;
struct SwrContext;

namespace mbs {

// The FFmpeg sample format that matches the mixer's SDL format, or -1 (AV_SAMPLE_FMT_NONE).
int SampleFormatFor(const fw::audio::Format& format);

class Resampler {
public:
    explicit Resampler(const fw::audio::Format& out);
    ~Resampler();
    Resampler(const Resampler&) = delete;
    Resampler& operator=(const Resampler&) = delete;

    // False when the frame cannot be converted at all.
    bool Append(const AVFrame& frame, std::vector<std::uint8_t>& pcm);
    // Adds what the resampler still holds.
    void Flush(std::vector<std::uint8_t>& pcm);

private:
    bool Configure(const AVFrame& frame);
    bool MatchesInput(const AVFrame& frame) const;
    bool Convert(const std::uint8_t** input, int inputSamples, std::vector<std::uint8_t>& pcm);

    fw::audio::Format out_;
    SwrContext* swr_ = nullptr;
    int inputFormat_ = -1;
    int inputRate_ = 0;
    int inputChannels_ = 0;
};

}  // namespace mbs
