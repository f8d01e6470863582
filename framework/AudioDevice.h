#pragma once
// The one mixer device shared by sounds, speech and the movie kit.
#include <cstdint>

namespace fw::audio {

struct Format {
    int frequency = 0;
    std::uint16_t sdlFormat = 0;  // an SDL AUDIO_* value
    int channels = 0;

    int BytesPerFrame() const;
};

// Opens the mixer once per run. When no device opens, switches SDL to its dummy driver with one
// warning line on stderr, so every timing still holds. False only if even that fails.
bool Open();
bool IsOpen();
Format OutputFormat();
// A mixer channel of the caller's own, never handed out twice; -1 when the mixer is closed.
// Releasing a channel halts whatever plays on it.
int ReserveChannel();
void ReleaseChannel(int channel);
// Milliseconds of audio in that many bytes of the mixer's output format; 0 when closed.
int DurationMs(std::uint64_t bytes);
void Close();  // at the end of the run

}  // namespace fw::audio
