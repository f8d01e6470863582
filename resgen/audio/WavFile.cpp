#include "resgen/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace resgen {
namespace {

constexpr int kBitsPerSample = 16;

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

std::string EncodeWav(const Pcm& sound) {
    const auto blockAlign = static_cast<std::uint32_t>(sound.channels * kBitsPerSample / 8);
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * sizeof(std::int16_t));
    std::string out = "RIFF";
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // integer PCM
    PutLittleEndian(out, static_cast<std::uint32_t>(sound.channels), 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(sound.sampleRate), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(sound.sampleRate) * blockAlign, 4);
    PutLittleEndian(out, blockAlign, 2);
    PutLittleEndian(out, kBitsPerSample, 2);
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    for (const float sample : sound.samples) {
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        PutLittleEndian(out, static_cast<std::uint16_t>(value), 2);
    }
    return out;
}

}  // namespace resgen
