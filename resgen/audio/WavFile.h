#pragma once
// Sound effects as 16-bit PCM WAV files.
#include "resgen/audio/Pcm.h"

#include <string>

namespace resgen {

// The whole file's bytes; samples beyond full scale are clipped.
std::string EncodeWav(const Pcm& sound);

}  // namespace resgen
