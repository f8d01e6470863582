#pragma once
// A sound to play in a test: a sine tone written as a WAV file and loaded as the game loads one.
#include <filesystem>

#include "framework/audio/Sound.h"

namespace fixtures {

// Written into the folder under a name of its own.
fw::Sound ToneSound(const std::filesystem::path& folder, int durationMs, int sampleRate = 44100, int channels = 2);

}  // namespace fixtures
