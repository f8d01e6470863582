#pragma once
// What any sound the program plays may be, a tune or a sound effect: the bounds leave room around
// the project's own (44.1 kHz, one or two channels) and refuse the values that would make a
// conversion cost seconds and gigabytes.
#include <cstdint>
#include <optional>
#include <string>

namespace fw {

inline constexpr int kMinSampleRate = 8000;
inline constexpr int kMaxSampleRate = 192000;
inline constexpr int kMaxSoundChannels = 2;

// Why a sound of that rate or that many channels is not played; nullopt when it may be. Wide enough
// for any count a header states, so the message gives the number the file has.
inline std::optional<std::string> SampleRateProblem(std::int64_t frequency) {
    if (frequency >= kMinSampleRate && frequency <= kMaxSampleRate) return std::nullopt;
    return "its sample rate of " + std::to_string(frequency) + " Hz is outside " + std::to_string(kMinSampleRate) +
           "-" + std::to_string(kMaxSampleRate) + " Hz";
}

inline std::optional<std::string> ChannelsProblem(std::int64_t channels) {
    if (channels >= 1 && channels <= kMaxSoundChannels) return std::nullopt;
    return "it has " + std::to_string(channels) + " sound channels, not 1 or 2";
}

}  // namespace fw
