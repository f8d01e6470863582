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
