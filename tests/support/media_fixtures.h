#pragma once
// Sounds and movies made on the spot for tests and benchmarks: sine tones, WAV files and
// QuickTime movies, written by the resource generator's own encoders.
#include "resgen/audio/Pcm.h"

#include <filesystem>
#include <string>
#include <vector>

namespace fixtures {

// A sine tone at half scale, the same in every channel.
resgen::Pcm SineTone(int durationMs, int sampleRate, int channels, double frequency = 440.0);

// A 16-bit PCM WAV file holding that sound.
void WriteWav(const std::filesystem::path& path, const resgen::Pcm& sound);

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
