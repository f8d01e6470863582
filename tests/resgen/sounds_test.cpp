#include "framework/audio/MixLevels.h"
#include "resgen/Generator.h"

#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

struct Wav {
    int format, channels, sampleRate, bits;
    double seconds;
    int peak;  // of the 16-bit samples
};

// The plain 44-byte header the generator writes, then the samples.
Wav ReadWav(const std::string& bytes) {
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(bytes.substr(36, 4), "data");
    EXPECT_EQ(LittleEndian(bytes, 40, 4), bytes.size() - 44);
    Wav wav{static_cast<int>(LittleEndian(bytes, 20, 2)),
            static_cast<int>(LittleEndian(bytes, 22, 2)),
            static_cast<int>(LittleEndian(bytes, 24, 4)),
            static_cast<int>(LittleEndian(bytes, 34, 2)),
            0.0,
            0};
    const std::size_t samples = (bytes.size() - 44) / 2;
    wav.seconds = static_cast<double>(samples) / wav.channels / wav.sampleRate;
    for (std::size_t i = 0; i < samples; ++i) {
        const auto sample = static_cast<std::int16_t>(LittleEndian(bytes, 44 + 2 * i, 2));
        wav.peak = std::max(wav.peak, std::abs(static_cast<int>(sample)));
    }
    return wav;
}

struct SoundCase {
    const char* file;
    double shortestSeconds;
    double longestSeconds;
    double peak;  // of full scale: the sound's level in the mix
};

TEST(Sounds, Are16BitWavsOfTheirLengthsAndLevelsAndTheSameOnEveryRun) {
    QTemporaryDir first;
    QTemporaryDir second;
    ASSERT_TRUE(resgen::WriteSounds(first.path().toStdString()));
    ASSERT_TRUE(resgen::WriteSounds(second.path().toStdString()));
    const SoundCase cases[] = {{"sndRegSuccess.wav", 0.2, 0.5, fw::levels::kChimePeak},
                               {"sndChicken.wav", 0.8, 1.3, fw::levels::kHenPeak}};
    for (const SoundCase& sound : cases) {
        SCOPED_TRACE(sound.file);
        const std::string bytes = ReadAll(std::filesystem::path(first.path().toStdString()) / sound.file);
        ASSERT_GT(bytes.size(), 44u);
        const Wav wav = ReadWav(bytes);
        EXPECT_EQ(wav.format, 1) << "integer PCM";
        EXPECT_EQ(wav.bits, 16);
        EXPECT_TRUE(wav.channels == 1 || wav.channels == 2);
        EXPECT_TRUE(wav.sampleRate == 44100 || wav.sampleRate == 22050);
        EXPECT_GE(wav.seconds, sound.shortestSeconds);
        EXPECT_LE(wav.seconds, sound.longestSeconds);
        EXPECT_NEAR(wav.peak / 32767.0, sound.peak, 0.001);
        EXPECT_LT(wav.peak, 32767) << "never clipped";
        EXPECT_EQ(bytes, ReadAll(std::filesystem::path(second.path().toStdString()) / sound.file));
    }
}

}  // namespace
