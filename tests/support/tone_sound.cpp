/*
 * Writes a sine tone to a WAV file in the folder and loads it back through fw::Sound::FromFile.
 */
#include "support/tone_sound.h"

#include <string>

#include "support/media_fixtures.h"

namespace fixtures {

fw::Sound ToneSound(const std::filesystem::path& folder, int durationMs, int sampleRate, int channels) {
    // The name carries duration, rate and channels, so different tones can share a folder while
    // equal ones overwrite each other's file.
    const std::filesystem::path path = folder / ("tone" + std::to_string(durationMs) + "_" +
                                                 std::to_string(sampleRate) + "_" + std::to_string(channels) + ".wav");
    WriteWav(path, SineTone(durationMs, sampleRate, channels));
    return fw::Sound::FromFile(path.string());
}

}  // namespace fixtures
