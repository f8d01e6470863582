/*
 * Checks resgen::EncodeMovie, which turns PCM tracks, each with a codec, into movie bytes. For AAC
 * and 16-bit PCM at several rates and channel counts, a 0.7 s tone must encode identically twice,
 * carry a zeroed creation time and no "Lavf" tag, and open in the movie kit at about its own
 * length. A second test checks that when two tracks are given, the first is the one the kit plays.
 * The kit's plugin entry points are set up before any movie is opened.
 */
#include "moviekit/Movie.h"
#include "resgen/audio/MovieEncoder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using resgen::TrackCodec;

// Samples are interleaved: each frame repeats one value of a half-amplitude 440 Hz sine into every
// channel. For example, 1.0 s at 44100 Hz in stereo gives 44100 frames and 88200 floats.
resgen::Pcm Tone(double seconds, int sampleRate, int channels) {
    resgen::Pcm tone{sampleRate, channels, {}};
    const auto frames = static_cast<std::size_t>(seconds * sampleRate);
    for (std::size_t i = 0; i < frames; ++i) {
        const double value = 0.5 * std::sin(2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / sampleRate);
        tone.samples.insert(tone.samples.end(), static_cast<std::size_t>(channels), static_cast<float>(value));
    }
    return tone;
}

// The four bytes after the first "mvhd" box name's version and flags: the movie's creation time.
std::string CreationTime(const std::string& movie) {
    const auto at = movie.find("mvhd");
    // at + 8 skips the four-letter box name plus one version byte and three flag bytes. A movie
    // without the box yields "none", which can never equal four zero bytes.
    return at == std::string::npos ? std::string("none") : movie.substr(at + 8, 4);
}

struct TrackCase {
    TrackCodec codec;
    int sampleRate;
    int channels;
};

class MovieEncoder : public testing::TestWithParam<TrackCase> {
protected:
    static void SetUpTestSuite() { mbs::InitPluginEntrypoints(); }
};

TEST_P(MovieEncoder, MakesTheSameUndatedMovieEveryTimeThatPlaysItsLength) {
    const TrackCase track = GetParam();
    const resgen::Pcm tone = Tone(0.7, track.sampleRate, track.channels);
    const std::string movie = resgen::EncodeMovie({{tone, track.codec}});
    EXPECT_EQ(movie, resgen::EncodeMovie({{tone, track.codec}})) << "bit-exact";
    EXPECT_EQ(CreationTime(movie), std::string(4, '\0')) << "no date in the movie";
    EXPECT_EQ(movie.find("Lavf"), std::string::npos) << "no encoder name in the movie";
    ASSERT_TRUE(mbs::KitStarted());
    const mbs::Movie opened = mbs::OpenMovieFromStringMBS(movie, "tone.mov", "");
    ASSERT_FALSE(opened.IsNull());
    // The encoder fills its last frame out with silence: up to one frame more.
    const double frameMs = track.codec == TrackCodec::Aac ? 1024.0 * 1000.0 / track.sampleRate : 0.0;
    EXPECT_GE(opened.DurationMs(), 695);
    EXPECT_LE(opened.DurationMs(), 705 + frameMs);
}

INSTANTIATE_TEST_SUITE_P(Tracks, MovieEncoder,
                         testing::Values(TrackCase{TrackCodec::Aac, 44100, 2}, TrackCase{TrackCodec::Aac, 22050, 1},
                                         TrackCase{TrackCodec::Pcm16, 48000, 1}),
                         [](const testing::TestParamInfo<TrackCase>& info) {
                             return std::string(info.param.codec == TrackCodec::Aac ? "Aac" : "Pcm") +
                                    std::to_string(info.param.sampleRate) + "Hz" + std::to_string(info.param.channels) +
                                    "ch";
                         });

TEST(MovieEncoderTracks, KeepsTheTracksInTheirOrder) {
    mbs::InitPluginEntrypoints();
    const resgen::Pcm shortTone = Tone(0.3, 44100, 2);
    const resgen::Pcm longTone = Tone(1.0, 44100, 2);
    const mbs::Movie opened = mbs::OpenMovieFromStringMBS(
        resgen::EncodeMovie({{shortTone, TrackCodec::Pcm16}, {longTone, TrackCodec::Aac}}), "two.mov", "");
    // The 0.3 s tone comes first, so the reported length must be about 300 ms, within 30 ms, not
    // the 1.0 s of the second track.
    EXPECT_NEAR(opened.DurationMs(), 300, 30) << "the kit plays the first track";
}

}  // namespace
