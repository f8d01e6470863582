#include "framework/audio/module/WavHeader.h"

#include "framework/audio/SoundShape.h"
#include "framework/files/HeaderFields.h"

#include <cstdint>
#include <cstdio>

namespace fw::mixer {
namespace {

constexpr std::uint32_t kPcm = 1;
constexpr std::uint32_t kExtensible = 0xFFFE;  // the format's code is that of its sub-format
constexpr std::size_t kExtensibleFormatBytes = 40;
constexpr std::size_t kSubFormatAt = 24;
constexpr std::size_t kRiffHeaderBytes = 12;
constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::size_t kFormatBytes = 16;

// The format's code, from the sub-format in the extensible format; tools write PCM of more than two
// channels or 16 bits that way, and some write all their PCM so.
std::uint32_t FormatCode(std::string_view format, std::uint64_t size) {
    const std::uint32_t tag = LittleEndian(format, 0, 2);
    const bool extended =
        tag == kExtensible && size >= kExtensibleFormatBytes && format.size() >= kExtensibleFormatBytes;
    return extended ? LittleEndian(format, kSubFormatAt, 2) : tag;
}

// A format chunk's fields as the file states them, each as wide as the file has it, so that a
// refusal gives the number the file has.
struct StatedFormat {
    std::uint32_t code, channels, frequency, bits;
};

StatedFormat Stated(std::string_view format, std::uint64_t size) {
    return {FormatCode(format, size), LittleEndian(format, 2, 2), LittleEndian(format, 4, 4),
            LittleEndian(format, 14, 2)};
}

// Why a format chunk describes no sound we play; nullopt when it is one.
std::optional<std::string> Unsuitable(const StatedFormat& format) {
    if (format.code != kPcm) return "its sound is not PCM (format " + std::to_string(format.code) + ")";
    if (auto channels = ChannelsProblem(format.channels)) return channels;
    if (format.bits != 8 && format.bits != 16)
        return "its samples have " + std::to_string(format.bits) + " bits, not 8 or 16";
    return SampleRateProblem(format.frequency);
}

// The sound of the data chunk, within the file and at most kMaxSoundSeconds long.
std::optional<WavPcm> WithData(WavPcm format, std::string_view data, std::uint64_t statedBytes, std::string& problem) {
    if (statedBytes > data.size()) {
        problem = "its data is shorter than its header says";
        return std::nullopt;
    }
    const auto frameBytes = static_cast<std::uint64_t>(format.channels * format.bits / 8);
    const std::uint64_t bytesPerSecond = frameBytes * static_cast<std::uint64_t>(format.frequency);
    if (statedBytes > kMaxSoundSeconds * bytesPerSecond) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(statedBytes) / bytesPerSecond);
        problem = std::string("it lasts ") + seconds + " s, longer than the " + std::to_string(kMaxSoundSeconds) +
                  " s a sound may last";
        return std::nullopt;
    }
    if (statedBytes < frameBytes) {
        problem = "it holds no sound";
        return std::nullopt;
    }
    format.samples = data.substr(0, statedBytes - statedBytes % frameBytes);
    return format;
}

}  // namespace

std::optional<WavPcm> ReadWav(std::string_view bytes, std::string& problem) {
    if (bytes.size() < kRiffHeaderBytes || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        problem = "it is not a WAV file";
        return std::nullopt;
    }
    std::optional<WavPcm> format;
    for (std::size_t at = kRiffHeaderBytes; bytes.size() - at >= kChunkHeaderBytes;) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t size = LittleEndian(bytes, at + 4, 4);
        const std::string_view body = bytes.substr(at + kChunkHeaderBytes);
        if (id == "fmt ") {
            if (size < kFormatBytes || body.size() < kFormatBytes) {
                problem = "its format is cut short";
                return std::nullopt;
            }
            if (size > body.size()) {
                problem = "its format chunk is larger than the file";
                return std::nullopt;
            }
            const StatedFormat stated = Stated(body, size);
            if (auto unsuitable = Unsuitable(stated)) {
                problem = std::move(*unsuitable);
                return std::nullopt;
            }
            // Narrowed only now that each is known to be small.
            format = WavPcm{static_cast<int>(stated.bits),
                            static_cast<int>(stated.channels),
                            static_cast<int>(stated.frequency),
                            {}};
        } else if (id == "data") {
            if (!format) break;
            return WithData(*format, body, size, problem);
        }
        if (size + (size & 1) > body.size()) break;  // chunks are padded to an even length
        at += kChunkHeaderBytes + static_cast<std::size_t>(size + (size & 1));
    }
    problem = format ? "it holds no sound data" : "it states no sound format before its data";
    return std::nullopt;
}

}  // namespace fw::mixer
