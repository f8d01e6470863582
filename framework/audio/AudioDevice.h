#pragma once
// The one audio device shared by sounds, speech and the movie kit. It sleeps while nothing plays
// and wakes for the next sound, from whichever thread starts it.
#include <cstdint>
#include <vector>

namespace fw::audio {

struct Format {
    int frequency = 0;
    std::uint16_t sdlFormat = 0;  // an SDL AUDIO_* value; its low byte is the bits of a sample
    int channels = 0;

    int BytesPerFrame() const { return (sdlFormat & 0xFF) / 8 * channels; }
    // Milliseconds of audio in that many bytes of this format; 0 without a format.
    int DurationMs(std::uint64_t bytes) const {
        const auto bytesPerSecond = static_cast<std::uint64_t>(frequency) * static_cast<std::uint64_t>(BytesPerFrame());
        return bytesPerSecond == 0 ? 0 : static_cast<int>(bytes * 1000 / bytesPerSecond);
    }
};

// Makes the audio ready (loading the sound module, if that has not happened yet). When no device
// opens, SDL's dummy driver takes its place with one warning line on stderr, so every timing still
// holds. False when there is no sound at all.
bool Open();
// The mixer's format, the same whether the device is awake or asleep; all zero without sound.
Format OutputFormat();
// Milliseconds of audio in that many bytes of the mixer's format; 0 without sound.
int DurationMs(std::uint64_t bytes);
// How many mixer channels the device plays now; a sound that waits for the device to wake does not
// count yet.
int ChannelsMixing();
// The length in ms of each sound the device plays now: how a test tells the sounds apart.
std::vector<int> MixingLengthsMs();
// At the end of the run; never waits for a sound module still loading. A later Open starts the
// audio again.
void Close();

}  // namespace fw::audio
