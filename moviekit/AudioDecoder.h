#pragma once
// A movie file's sound, decoded whole from memory into the mixer's output format.
#include "framework/AudioDevice.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mbs {

// Quiets the decoder library's own logging and checks that it can decode movies for the mixer.
bool PrepareDecoder(const fw::audio::Format& out);

// The first audio track of the movie in bytes; nullopt, with one line on stderr naming the movie,
// when the bytes hold no playable sound.
std::optional<std::vector<std::uint8_t>> DecodeFirstAudioTrack(std::string_view bytes, const std::string& name,
                                                               const fw::audio::Format& out);

}  // namespace mbs
