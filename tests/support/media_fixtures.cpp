/*
 * Builds test media on the spot: sine tones as PCM, WAV files encoded by the resource generator,
 * hand-assembled WAV bytes whose header fields a test may set to any value, and movies. WavBytes
 * assembles a RIFF file from the little-endian helpers and RiffChunk, placing the caller's own
 * chunks before the format chunk. It writes the data chunk by hand, so its stated size and the
 * bytes it holds can disagree. MakeMovie keeps every track's tone in a local vector while the
 * encoder reads them.
 */
#include "support/media_fixtures.h"

#include "resgen/audio/MovieEncoder.h"
#include "resgen/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>

namespace fixtures {

resgen::Pcm SineTone(int durationMs, int sampleRate, int channels, double frequency) {
    constexpr double kAmplitude = 0.5;
    // Frames are counted in 64 bits before dividing, so long tones at high rates cannot overflow
    // int: 250 ms at 44100 Hz is 11025000 / 1000 = 11025 frames.
    const std::int64_t frames = static_cast<std::int64_t>(durationMs) * sampleRate / 1000;
    resgen::Pcm tone{sampleRate, channels, {}};
    tone.samples.reserve(static_cast<std::size_t>(frames * channels));
    for (std::int64_t i = 0; i < frames; ++i) {
        const double value =
            kAmplitude * std::sin(2.0 * std::numbers::pi * frequency * static_cast<double>(i) / sampleRate);
        // Each frame's one value is repeated once per channel, giving interleaved samples that are
        // identical in every channel.
        tone.samples.insert(tone.samples.end(), static_cast<std::size_t>(channels), static_cast<float>(value));
    }
    return tone;
}

void WriteWav(const std::filesystem::path& path, const resgen::Pcm& sound) {
    std::ofstream(path, std::ios::binary) << resgen::EncodeWav(sound);
}

std::string LittleEndianBytes(std::uint32_t value, int bytes) {
    std::string out;
    // Each byte is the value shifted down by 8·i and cut to a char, so 0x1234 over 4 bytes gives
    // 34 12 00 00.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
    return out;
}

std::string BigEndianBytes(std::uint32_t value, int bytes) {
    std::string out = LittleEndianBytes(value, bytes);
    std::reverse(out.begin(), out.end());
    return out;
}

std::string RiffChunk(const std::string& id, const std::string& body) {
    // The size field counts only the body; an odd body gets one zero pad byte, so a 3-byte body
    // makes a chunk of 4 + 4 + 3 + 1 = 12 bytes.
    return id + LittleEndianBytes(static_cast<std::uint32_t>(body.size()), 4) + body +
           std::string(body.size() % 2, '\0');
}

std::string WavBytes(const WavFields& fields) {
    // Computed from the stated fields, whatever they are: 2 channels of 16 bits give 2 × 16 / 8 =
    // 4, and the byte rate below is then sampleRate × 4.
    const std::uint32_t blockAlign = fields.channels * fields.bits / 8u;
    const std::string format = LittleEndianBytes(fields.formatTag, 2) + LittleEndianBytes(fields.channels, 2) +
                               LittleEndianBytes(fields.sampleRate, 4) +
                               LittleEndianBytes(fields.sampleRate * blockAlign, 4) + LittleEndianBytes(blockAlign, 2) +
                               LittleEndianBytes(fields.bits, 2);
    // The extension: its length, the valid bits, the speakers, and the sub-format's identifier.
    const std::string extension = LittleEndianBytes(22, 2) + LittleEndianBytes(fields.bits, 2) +
                                  LittleEndianBytes(0, 4) + LittleEndianBytes(fields.subFormat, 2) +
                                  std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 14);
    // The header states dataBytes while heldBytes bytes follow, so a test can claim more or fewer
    // bytes than the file holds; this chunk gets no padding.
    std::string data = "data" + LittleEndianBytes(fields.dataBytes, 4);
    // The filler follows i × 7 cut to a byte, so the data is varied rather than silent.
    for (std::uint32_t i = 0; i < fields.heldBytes; ++i) data.push_back(static_cast<char>(i * 7));
    const std::string wave = "WAVE" + fields.chunksBefore +
                             RiffChunk("fmt ", fields.formatTag == 0xFFFE ? format + extension : format) + data;
    // The RIFF size counts everything after its own field, starting at WAVE.
    return "RIFF" + LittleEndianBytes(static_cast<std::uint32_t>(wave.size()), 4) + wave;
}

std::string MakeMovie(const std::vector<Track>& tracks) {
    // Reserved up front: the encoder's tracks refer to these tones.
    std::vector<resgen::Pcm> tones;
    tones.reserve(tracks.size());
    std::vector<resgen::MovieTrack> movieTracks;
    for (const Track& track : tracks) {
        // Every tone takes SineTone's default frequency; any codec other than Aac is encoded as
        // 16-bit PCM.
        const resgen::Pcm& tone = tones.emplace_back(SineTone(track.durationMs, track.sampleRate, track.channels));
        movieTracks.push_back({tone, track.codec == Codec::Aac ? resgen::TrackCodec::Aac : resgen::TrackCodec::Pcm16});
    }
    return resgen::EncodeMovie(movieTracks);
}

}  // namespace fixtures
