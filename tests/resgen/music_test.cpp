/*
 * Checks the three tune movies the build wrote to its Resources folder. Each is stored scrambled
 * with StringXORMBS and settings::kMusicKey. Unscrambled, it must be a movie with one track whose
 * length matches TuneSeconds of its tune and which decodes, in the mixer's output format, to
 * audible sound of that same length. A last test checks that WriteMusic refuses keys of the wrong
 * length and writes nothing.
 */
#include "app/MusicKey.h"
#include "framework/audio/AudioDevice.h"
#include "moviekit/AudioDecoder.h"
#include "moviekit/AudioTrack.h"
#include "moviekit/Movie.h"
#include "moviekit/PcmStream.h"
#include "resgen/Generator.h"
#include "resgen/audio/Score.h"
#include "resgen/audio/tunes/Tunes.h"

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Overlapping matches are counted too, because each search resumes one byte after the previous
// hit.
std::size_t Count(const std::string& bytes, const std::string& word) {
    std::size_t count = 0;
    for (auto at = bytes.find(word); at != std::string::npos; at = bytes.find(word, at + 1)) {
        ++count;
    }
    return count;
}

// Loudness of 16-bit mixer samples, full scale 1.
double Rms(const std::vector<std::uint8_t>& pcm) {
    double sum = 0.0;
    const std::size_t samples = pcm.size() / 2;
    for (std::size_t i = 0; i < samples; ++i) {
        // Samples are little-endian: the low byte comes first and the high byte is shifted up,
        // then the cast to signed makes 0xFFFF read as −1. A trailing odd byte is ignored. As a
        // check, a half-amplitude sine gives an RMS of about 0.35.
        const auto sample = static_cast<std::int16_t>(pcm[2 * i] | pcm[2 * i + 1] << 8);
        sum += (sample / 32768.0) * (sample / 32768.0);
    }
    return samples ? std::sqrt(sum / static_cast<double>(samples)) : 0.0;
}

// The movie's sound as the kit decodes it for the mixer; empty when it has none.
std::vector<std::uint8_t> DecodedSound(const std::string& movie, const std::string& name) {
    // Returns empty when the kit opens no audio track. The buffer is sized as the track's frame
    // count at the output rate times bytes per frame, and that size is passed as both PcmStream
    // arguments. DecodeInto gets two callbacks, the first always returning false, and the written
    // bytes are then taken out.
    std::unique_ptr<mbs::AudioTrack> track = mbs::AudioTrack::Open(movie, name);
    if (!track) return {};
    const fw::audio::Format format = fw::audio::OutputFormat();
    const auto tuneBytes = static_cast<std::size_t>(track->FramesAt(format.frequency) * format.BytesPerFrame());
    mbs::PcmStream pcm(tuneBytes, tuneBytes);
    mbs::TrackDecoder(*track, format)
        .DecodeInto(
            pcm, [] { return false; }, [] {});
    std::vector<std::uint8_t> bytes(pcm.Written());
    pcm.TakeInto(bytes);
    return bytes;
}

struct TuneCase {
    const char* file;
    resgen::TuneScore (*compose)();
};

// The tunes as the build made them, scrambled with its music key: rendering takes seconds, so
// they are rendered once, by the build.
class Music : public testing::TestWithParam<TuneCase> {
protected:
    static void SetUpTestSuite() { mbs::InitPluginEntrypoints(); }

    static std::string Scrambled(const char* file) {
        return ReadAll(std::filesystem::path(MATCHGAME_BUILD_DIR) / "Resources" / file);
    }
};

TEST_P(Music, IsAScrambledMovieOfOneTrackThatPlaysTheWholeTune) {
    ASSERT_TRUE(mbs::KitStarted());
    const std::string scrambled = Scrambled(GetParam().file);
    ASSERT_GT(scrambled.size(), 100000u);
    // Bytes 4 to 7 of a movie hold the "ftyp" box name. The stored file must not show it, and the
    // unscrambled one must.
    EXPECT_NE(scrambled.substr(4, 4), "ftyp") << "stored scrambled";
    const std::string movie = mbs::StringXORMBS(scrambled, settings::kMusicKey);
    EXPECT_EQ(movie.substr(4, 4), "ftyp");
    EXPECT_EQ(Count(movie, "trak"), 1u) << "one track";

    const mbs::Movie opened = mbs::OpenMovieFromStringMBS(movie, GetParam().file, "");
    ASSERT_FALSE(opened.IsNull());
    // The movie's length must match the score's TuneSeconds within 100 ms.
    EXPECT_NEAR(opened.DurationMs(), 1000.0 * resgen::TuneSeconds(GetParam().compose()), 100.0);

    const std::vector<std::uint8_t> pcm = DecodedSound(movie, GetParam().file);
    EXPECT_NEAR(fw::audio::DurationMs(pcm.size()), opened.DurationMs(), 50) << "decoded to its end";
    EXPECT_GT(Rms(pcm), 0.02) << "music, not silence";
}

INSTANTIATE_TEST_SUITE_P(Tunes, Music,
                         testing::Values(TuneCase{"sndOpening-Converted.mov", resgen::OpeningTune},
                                         TuneCase{"sndSlow-Converted.mov", resgen::SlowTune},
                                         TuneCase{"sndFast-Converted.mov", resgen::FastTune}),
                         [](const testing::TestParamInfo<TuneCase>& info) {
                             // The case name is the text between the three-letter prefix and the
                             // dash, so "sndSlow-Converted.mov" gives "Slow".
                             return std::string(info.param.file).substr(3, std::string(info.param.file).find('-') - 3);
                         });

// A six-character key and an empty key must both be refused, and the folder must be left empty.
TEST(MusicKey, AnyLengthButSevenIsRefused) {
    QTemporaryDir folder;
    EXPECT_FALSE(resgen::WriteMusic(folder.path().toStdString(), "abcdef"));
    EXPECT_FALSE(resgen::WriteMusic(folder.path().toStdString(), ""));
    EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "nothing written";
}

}  // namespace
