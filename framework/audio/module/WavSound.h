#pragma once
// Sounds from WAV files, for the mixer. They load whether the device is awake or asleep.
#include <memory>
#include <string>

#include "framework/audio/SoundModule.h"

namespace fw::mixer {

// The sound in the WAV file's bytes; null, with one warning naming the file, when they hold none
// or one the header check (WavHeader.h) refuses.
std::shared_ptr<Sound::Data> SoundFromWav(const std::string& bytes, const std::string& path);

}  // namespace fw::mixer
