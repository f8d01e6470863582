#pragma once
// Music-file playback, shared by the board and the title screen: a scrambled movie file of the
// resources folder, read whole, descrambled, opened from memory and started at volume 100.
#include <cstdint>
#include <string>

#include "moviekit/Movie.h"

// A music file larger than this counts as missing.
inline constexpr std::uint64_t kMaxMusicFileBytes = 32ull << 20;

// True when the tune has started. Reads the file anew at every call, except a file that was read
// and refused before and has not changed since; the window keeps the movie and the descrambled
// bytes in its own properties. A file that cannot be played is reported once per run, by its path.
bool PlayMusicFile(const std::string& fileName, mbs::Movie& movie, std::string& myData);

// The music timer's tick of the title screen and of the board. With music on and a request
// pending, it starts the tune unless its flag counts it as playing; once the tune has started, its
// flag is set and the request is served. A finished tune keeps its flag, so it is not started
// again until the preferences ask for it; a tune that fails to start leaves the request for the
// next tick.
void PlayRequestedTune(const std::string& fileName, mbs::Movie& movie, std::string& myData, bool& playing);
