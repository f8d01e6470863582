#pragma once
// What a sound file may hold, checked from its WAV header before any of it is converted: PCM of 8
// or 16 bits (in the plain or the extensible format), one or two channels, 8000-192000 Hz, at most
// ten seconds long. The bounds leave room
// around the project's own sounds (16-bit, under two seconds) and keep the longest wait for a
// sound, and what converting one costs, small.
#include <optional>
#include <string>
#include <string_view>

namespace fw::mixer {

inline constexpr int kMaxSoundSeconds = 10;

struct WavPcm {
    int bits;  // 8: unsigned samples; 16: signed, little-endian
    int channels;
    int frequency;
    std::string_view samples;  // whole frames, within the bytes the header was read from
};

// The sound in a WAV file's bytes; nullopt, with the reason in problem, when it is none of the
// above or its data is shorter than its header says.
std::optional<WavPcm> ReadWav(std::string_view bytes, std::string& problem);

}  // namespace fw::mixer
