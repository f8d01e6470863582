#pragma once
// QuickTime movies made in memory from sound: the game's music format.
#include "resgen/audio/Pcm.h"

#include <string>
#include <vector>

namespace resgen {

enum class TrackCodec { Aac, Pcm16 };

struct MovieTrack {
    const Pcm& sound;  // any rate and channel count the codec takes
    TrackCodec codec = TrackCodec::Aac;
};

// The bytes of a .mov file holding these audio tracks in this order, its index at the end. Bit-exact:
// no dates, no encoder names, so the same sound always gives the same bytes. Throws
// std::runtime_error when FFmpeg refuses a step.
std::string EncodeMovie(const std::vector<MovieTrack>& tracks);

}  // namespace resgen
