#pragma once
// Sounds and movies made on the spot for tests and benchmarks: sine tones, WAV files and
// QuickTime movies muxed in memory.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fixtures {

// Interleaved 16-bit samples of a sine tone at half scale.
std::vector<std::int16_t> SineTone(int durationMs, int sampleRate, int channels, double frequency = 440.0);

// A PCM WAV file holding those samples.
void WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int sampleRate,
              int channels);

enum class Codec { Aac, Pcm };

struct Track {
    Codec codec;
    int durationMs;
    int sampleRate = 44100;
    int channels = 2;
};

// The bytes of a .mov file with these audio tracks, in this order; its index sits at the end.
std::string MakeMovie(const std::vector<Track>& tracks);

}  // namespace fixtures
