#pragma once
// Sounds and movies made on the spot for tests and benchmarks: sine tones, WAV files and
// QuickTime movies, written by the resource generator's own encoders.
#include "resgen/audio/Pcm.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fixtures {

// A sine tone at half scale, the same in every channel.
resgen::Pcm SineTone(int durationMs, int sampleRate, int channels, double frequency = 440.0);

// A 16-bit PCM WAV file holding that sound.
void WriteWav(const std::filesystem::path& path, const resgen::Pcm& sound);

// The fields of a WAV file as a crafted one may set them, whatever they say: its format chunk, how
// many data bytes it states and holds, and chunks of its own before the format.
struct WavFields {
    std::uint16_t formatTag = 1;  // PCM; 0xFFFE: the extensible format, with subFormat in it
    std::uint16_t subFormat = 1;
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 8000;
    std::uint16_t bits = 8;
    std::uint32_t dataBytes = 800;
    std::uint32_t heldBytes = dataBytes;  // what follows the data chunk's header
    std::string chunksBefore = {};
};
std::string WavBytes(const WavFields& fields);
// A number as a file header stores it: that many bytes, least significant first.
std::string LittleEndianBytes(std::uint32_t value, int bytes);
// The same, most significant first, as PNG and movies store their numbers.
std::string BigEndianBytes(std::uint32_t value, int bytes);
// A chunk of the RIFF format, padded to an even length.
std::string RiffChunk(const std::string& id, const std::string& body);

enum class Codec { Aac, Pcm };

struct Track {
    Codec codec;
    int durationMs;
    int sampleRate = 44100;
    int channels = 2;
};

// The bytes of a .mov file with a 440 Hz tone in each of these audio tracks, in this order; its
// index sits at the end.
std::string MakeMovie(const std::vector<Track>& tracks);

}  // namespace fixtures
