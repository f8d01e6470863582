#pragma once
// Decoded frames to the mixer's output format. It takes its input format from the first frame;
// later frames in another format (seen only in damaged files) are dropped.
#include "framework/audio/AudioDevice.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

struct AVFrame;
struct SwrContext;

namespace mbs {

// The FFmpeg sample format that matches the mixer's SDL format, or -1 (AV_SAMPLE_FMT_NONE). Only
// signed formats, whose silence is zero.
int SampleFormatFor(const fw::audio::Format& format);

class Resampler {
public:
    explicit Resampler(const fw::audio::Format& out);
    ~Resampler();
    Resampler(const Resampler&) = delete;
    Resampler& operator=(const Resampler&) = delete;

    // Converts the frame into out, never past its end: the bytes written, or nullopt when the frame
    // cannot be converted at all. What does not fit stays behind and is dropped.
    std::optional<std::size_t> Append(const AVFrame& frame, std::span<std::uint8_t> out);
    // Writes what the resampler still holds, as far as it fits.
    std::size_t Flush(std::span<std::uint8_t> out);

private:
    bool Configure(const AVFrame& frame);
    bool MatchesInput(const AVFrame& frame) const;
    std::optional<std::size_t> Convert(const std::uint8_t** input, int inputSamples, std::span<std::uint8_t> out);

    fw::audio::Format out_;
    SwrContext* swr_ = nullptr;
    int inputFormat_ = -1;
    int inputRate_ = 0;
    int inputChannels_ = 0;
};

}  // namespace mbs
