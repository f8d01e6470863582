#pragma once
// Music-file playback, shared by the board and the title screen: a scrambled movie file of the
// resources folder, read whole, descrambled, opened from memory and started at volume 100.
#include <string>

#include "moviekit/Movie.h"

// True when the tune has started. Reads the file anew at every call; the window keeps the movie
// and the descrambled bytes in its own properties.
bool PlayMusicFile(const std::string& fileName, mbs::Movie& movie, std::string& myData);
