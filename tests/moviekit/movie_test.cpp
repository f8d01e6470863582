#include "moviekit/Movie.h"
#include "framework/audio/AudioDevice.h"
#include "framework/run/Warning.h"
#include "moviekit/FfmpegHandles.h"
#include "moviekit/Resampler.h"
#include "moviekit/Seams.h"
#include "support/child_process.h"
#include "support/media_fixtures.h"
#include "support/mix_capture.h"
#include "support/playback.h"
#include "support/ui.h"

#include <QElapsedTimer>
#include <QTest>
#include <SDL_audio.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
}

namespace fixtures {
void PrintTo(const Track& track, std::ostream* out) {
    *out << (track.codec == Codec::Aac ? "AAC " : "PCM ") << track.durationMs << " ms, " << track.sampleRate << " Hz, "
         << track.channels << " channel(s)";
}
}  // namespace fixtures

namespace {
// What the mixer was asked to play at each channel start: the sound's length in bytes, and how many
// times it plays again after its first time.
struct ChannelStart {
    Uint32 bytes;
    int loops;
};
std::mutex channelStartsLock;
std::vector<ChannelStart> channelStarts;

std::vector<ChannelStart> TakeChannelStarts() {
    const std::lock_guard<std::mutex> guard(channelStartsLock);
    return std::exchange(channelStarts, {});
}
}  // namespace

// Stands in for the mixer's channel start, for every caller in the test program, the sound module
// included: notes what is asked, then starts the channel as the mixer's own does, without a limit.
extern "C" int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    {
        const std::lock_guard<std::mutex> guard(channelStartsLock);
        channelStarts.push_back({chunk->alen, loops});
    }
    return Mix_PlayChannelTimed(channel, chunk, loops, -1);
}

namespace {

using fixtures::Codec;
using fixtures::Track;

constexpr char kKey[] = "Zq8#mL2";

// The movie with the bytes from offset on, counted from where the landmark (an atom's or a
// codec's name) first appears, overwritten: a movie damaged or crafted in one field.
std::string Patched(std::string movie, const std::string& landmark, std::size_t offset, const std::string& bytes) {
    const std::size_t at = movie.find(landmark);
    EXPECT_NE(at, std::string::npos) << landmark;
    return at == std::string::npos ? movie : movie.replace(at + offset, bytes.size(), bytes);
}

// A track's stated length in its own time units sits 20 bytes into its media header.
std::string WithStatedLength(const std::string& movie, std::uint32_t units) {
    return Patched(movie, "mdhd", 20, fixtures::BigEndianBytes(units, 4));
}

int LinesOf(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// Other threads (the toolkit's, the audio device's) come and go on their own; only the decodes count.
int DecodeThreads() {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        count += name == mbs::seams::kDecodeThreadName ? 1 : 0;
    }
    return count;
}

class MovieKitTest : public testing::Test {
protected:
    static void SetUpTestSuite() { mbs::InitPluginEntrypoints(); }
    void SetUp() override { ASSERT_TRUE(mbs::KitStarted()); }

    static mbs::Movie Open(const std::string& bytes) { return mbs::OpenMovieFromStringMBS(bytes, "tune.mov", ""); }
    static mbs::Movie Tune(int durationMs) { return Open(fixtures::MakeMovie({{Codec::Aac, durationMs}})); }
};

class ScrambledMovieTest : public MovieKitTest, public testing::WithParamInterface<Track> {};

TEST_P(ScrambledMovieTest, OpensAfterDescramblingAndPlaysItsLengthOnce) {
    const Track track = GetParam();
    const std::string bytes = fixtures::MakeMovie({track});
    const std::string scrambled = mbs::StringXORMBS(bytes, kKey);
    ASSERT_NE(scrambled, bytes);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(Open(scrambled).IsNull()) << "scrambled bytes are no movie";
    testing::internal::GetCapturedStderr();

    mbs::Movie movie = Open(mbs::StringXORMBS(scrambled, kKey));
    ASSERT_FALSE(movie.IsNull());
    EXPECT_NEAR(movie.DurationMs(), track.durationMs, 80);

    QElapsedTimer clock;
    clock.start();
    movie.PlayMBS();
    EXPECT_TRUE(movie.IsPlaying());
    const qint64 endedAt = fixtures::MsUntilSilent(clock, [&] { return movie.IsPlaying(); });
    ASSERT_NE(endedAt, -1) << "the movie never finished";
    EXPECT_GE(endedAt, track.durationMs - 150) << "the movie ended early";
    QTest::qWait(300);
    EXPECT_FALSE(movie.IsPlaying()) << "the movie played again";
}

INSTANTIATE_TEST_SUITE_P(Tracks, ScrambledMovieTest,
                         testing::Values(Track{Codec::Aac, 600}, Track{Codec::Pcm, 600},
                                         Track{Codec::Aac, 500, 22050, 1}, Track{Codec::Pcm, 500, 48000, 1}),
                         [](const testing::TestParamInfo<Track>& info) {
                             return std::string(info.param.codec == Codec::Aac ? "Aac" : "Pcm") +
                                    std::to_string(info.param.sampleRate) + "Hz" + std::to_string(info.param.channels) +
                                    "ch";
                         });

TEST_F(MovieKitTest, PlaysTheFirstAudioTrack) {
    const mbs::Movie aacFirst = Open(fixtures::MakeMovie({{Codec::Aac, 400}, {Codec::Pcm, 1200}}));
    const mbs::Movie pcmFirst = Open(fixtures::MakeMovie({{Codec::Pcm, 1200}, {Codec::Aac, 400}}));
    EXPECT_NEAR(aacFirst.DurationMs(), 400, 80);
    EXPECT_NEAR(pcmFirst.DurationMs(), 1200, 80);
}

TEST_F(MovieKitTest, VolumeOnTheKitScaleBecomesHalfOnTheMixerScale) {
    mbs::Movie movie = Tune(300);
    EXPECT_EQ(movie.MixerVolume(), 128) << "a new movie plays at full volume";
    const std::pair<int, int> cases[] = {{100, 50}, {256, 128}, {0, 0},         {2, 1},      {1, 0},
                                         {-20, 0},  {512, 128}, {INT_MAX, 128}, {INT_MIN, 0}};
    for (const auto& [kitVolume, mixerVolume] : cases) {
        movie.VolumeMBS(kitVolume);
        EXPECT_EQ(movie.MixerVolume(), mixerVolume) << "VolumeMBS(" << kitVolume << ")";
    }
}

TEST_F(MovieKitTest, StoppingOrReleasingOneMovieLeavesAnotherPlaying) {
    mbs::Movie stopped = Tune(3000);
    mbs::Movie released = Tune(3000);
    mbs::Movie survivor = Tune(3000);
    for (mbs::Movie* movie : {&stopped, &released, &survivor}) {
        movie->PlayMBS();
    }
    stopped.StopMBS();
    released = mbs::Movie();
    EXPECT_FALSE(stopped.IsPlaying());
    EXPECT_TRUE(survivor.IsPlaying());

    mbs::Movie sameMovie = survivor;
    sameMovie.StopMBS();
    EXPECT_FALSE(survivor.IsPlaying()) << "handles to one movie share it";
}

// A tune longer than the sound the kit keeps ahead of the mixer: playing it again, after a stop a
// third of the way or after its end, plays it whole from its start, as the mixer's output shows.
TEST_F(MovieKitTest, PlayingAgainPlaysTheWholeTuneFromItsStart) {
    if (!fixtures::InChildProcess()) return fixtures::ListenInChild();
    ASSERT_TRUE(fw::audio::Open());
    const fixtures::MixCapture mix;
    constexpr int kLengthMs = 3000;
    mbs::Movie movie = Tune(kLengthMs);
    movie.PlayMBS();
    ASSERT_TRUE(mix.Pass(kLengthMs / 3));
    movie.StopMBS();
    for (const char* after : {"a stop a third of the way", "its end"}) {
        const std::uint64_t from = mix.Position();
        movie.PlayMBS();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !movie.IsPlaying(); }, ui::kPatienceMs)) << "after " << after;
        ASSERT_TRUE(mix.Pass(200));
        EXPECT_GE(mix.Measure(from, mix.Position()).soundingMs, kLengthMs - 100) << "after " << after;
    }
}

TEST_F(MovieKitTest, EmptyMovieIgnoresEveryCall) {
    mbs::Movie movie;
    movie.VolumeMBS(100);
    movie.PlayMBS();
    movie.StopMBS();
    EXPECT_TRUE(movie.IsNull());
    EXPECT_FALSE(movie.IsPlaying());
    EXPECT_EQ(movie.DurationMs(), 0);
    EXPECT_EQ(movie.MixerVolume(), 0);
}

TEST_F(MovieKitTest, InputsThatHoldNoMovieOpenNothingAndSaySo) {
    const std::string movie = fixtures::MakeMovie({{Codec::Aac, 300}});
    std::string overLimit = movie;
    overLimit.resize((64u << 20) + 1, '\0');
    const std::pair<std::string, std::string> cases[] = {
        {"empty", ""},
        {"text", "this is not a movie at all"},
        {"first half", movie.substr(0, movie.size() / 2)},
        {"first 64 bytes", movie.substr(0, 64)},
        {"index cut off", movie.substr(0, movie.size() - 200)},
        {"zeros", std::string(4096, '\0')},
        {"over the size limit", overLimit},
    };
    for (const auto& [label, bytes] : cases) {
        SCOPED_TRACE(label);
        fw::ForgetWarnings();
        testing::internal::CaptureStderr();
        EXPECT_TRUE(Open(bytes).IsNull());
        const std::string messages = testing::internal::GetCapturedStderr();
        EXPECT_NE(messages.find("tune.mov"), std::string::npos) << messages;
    }
}

// What a header states is checked before anything is decoded: each of these once cost seconds of
// CPU and up to gigabytes, at every music tick.
TEST_F(MovieKitTest, TracksNoTuneCanBeAreRefusedByWhatTheirHeaderStates) {
    const std::string pcm = fixtures::MakeMovie({{Codec::Pcm, 300}});
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"a 2 Hz track", fixtures::MakeMovie({{Codec::Pcm, 10000, 2, 1}}), "sample rate of 2 Hz"},
        {"a 1.36 GHz track", fixtures::MakeMovie({{Codec::Pcm, 1, 1360000000, 1}}), "sample rate of 1360000000 Hz"},
        {"a 16-minute tune", fixtures::MakeMovie({{Codec::Pcm, 16 * 60 * 1000, 8000, 1}}), "lasts 960 s"},
        {"three channels", fixtures::MakeMovie({{Codec::Pcm, 300, 44100, 3}}), "3 sound channels"},
        {"big-endian PCM", Patched(pcm, "sowt", 0, "twos"), "no AAC or 16-bit PCM sound track"},
        {"no stated length", WithStatedLength(pcm, 0), "states no length"},
    };
    for (const auto& [label, bytes, reason] : cases) {
        SCOPED_TRACE(label);
        fw::ForgetWarnings();
        testing::internal::CaptureStderr();
        EXPECT_TRUE(Open(bytes).IsNull());
        const std::string messages = testing::internal::GetCapturedStderr();
        EXPECT_EQ(LinesOf(messages), 1) << messages;
        EXPECT_NE(messages.find("matchgame: tune.mov: the tune was not opened: "), std::string::npos) << messages;
        EXPECT_NE(messages.find(reason), std::string::npos) << messages;
    }
}

TEST_F(MovieKitTest, ATrackHoldingMoreSoundThanItStatesPlaysWhatItStates) {
    mbs::Movie movie = Open(WithStatedLength(fixtures::MakeMovie({{Codec::Pcm, 2000}}), 44100 / 2));
    ASSERT_FALSE(movie.IsNull());
    EXPECT_NEAR(movie.DurationMs(), 500, 1);
    movie.PlayMBS();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !movie.IsPlaying(); }, ui::kPatienceMs));
}

// The mixer plays a tune through a stretch of silence of 1024 frames, looped: as many stretches as
// carry the whole tune, and not one more, or the tune would count as playing after its end.
TEST_F(MovieKitTest, TheMixerLoopsJustEnoughSilenceToCarryTheWholeTune) {
    const fw::audio::Format mixer = fw::audio::OutputFormat();
    const std::string movie = fixtures::MakeMovie({{Codec::Pcm, 1000, mixer.frequency, mixer.channels}});
    const std::pair<std::uint32_t, int> framesToStretches[] = {{1, 1},      {1023, 1},   {1024, 1},  {1025, 2},
                                                               {10240, 10}, {10241, 11}, {20480, 20}};
    for (const auto& [frames, stretches] : framesToStretches) {
        SCOPED_TRACE(testing::Message() << "a tune of " << frames << " frames");
        TakeChannelStarts();
        mbs::Movie tune = Open(WithStatedLength(movie, frames));
        ASSERT_FALSE(tune.IsNull());
        tune.PlayMBS();
        std::vector<ChannelStart> starts;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !(starts = TakeChannelStarts()).empty(); }, ui::kPatienceMs));
        tune.StopMBS();
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts[0].bytes, 1024u * static_cast<Uint32>(mixer.BytesPerFrame()));
        EXPECT_EQ(starts[0].loops + 1, stretches);
    }
}

// However many samples a frame claims, the conversion writes only into the room it is given.
TEST(ResamplerTest, NeverWritesPastTheRoomItIsGiven) {
    const fw::audio::Format stereo16{44100, AUDIO_S16SYS, 2};
    constexpr int kFrameSamples = 4096;
    ffmpeg::FramePtr frame(av_frame_alloc());
    frame->nb_samples = kFrameSamples;
    frame->format = AV_SAMPLE_FMT_S16;
    frame->sample_rate = 8000;  // every input sample becomes five and a half output samples
    av_channel_layout_default(&frame->ch_layout, 1);
    ASSERT_GE(av_frame_get_buffer(frame.get(), 0), 0);
    std::fill_n(reinterpret_cast<std::int16_t*>(frame->data[0]), kFrameSamples, std::int16_t{1000});

    constexpr std::size_t kRoom = 1000;
    constexpr std::uint8_t kUntouched = 0xAB;
    std::vector<std::uint8_t> buffer(2 * kRoom, kUntouched);
    mbs::Resampler resampler(stereo16);
    const std::optional<std::size_t> written = resampler.Append(*frame, std::span(buffer).first(kRoom));
    ASSERT_TRUE(written.has_value());
    EXPECT_GT(*written, 0u);
    EXPECT_LE(*written, kRoom);
    EXPECT_EQ(resampler.Flush(std::span(buffer).subspan(kRoom, 0)), 0u) << "no room, nothing flushed";
    EXPECT_EQ(std::count(buffer.begin() + kRoom, buffer.end(), kUntouched), static_cast<long>(kRoom))
        << "written past the room";
}

// The sound is decoded on a thread of the movie's own; a test holds those decodes to act on a
// movie whose sound is not there yet.
class HeldDecodeTest : public MovieKitTest {
protected:
    void SetUp() override {
        MovieKitTest::SetUp();
        mbs::seams::HoldDecoding(true);
    }
    void TearDown() override { mbs::seams::HoldDecoding(false); }
};

TEST_F(HeldDecodeTest, PlayStopAndVolumeActBeforeTheSoundIsThere) {
    mbs::Movie stopped = Tune(3000);
    mbs::Movie waiting = Tune(600);
    ASSERT_FALSE(stopped.IsNull());
    ASSERT_FALSE(waiting.IsNull());
    EXPECT_NEAR(waiting.DurationMs(), 600, 1) << "known from the header";
    waiting.VolumeMBS(100);
    stopped.PlayMBS();
    waiting.PlayMBS();
    EXPECT_TRUE(stopped.IsPlaying()) << "a play waiting for its sound counts as playing";
    stopped.StopMBS();
    EXPECT_FALSE(stopped.IsPlaying());
    EXPECT_TRUE(waiting.IsPlaying()) << "stopping one movie leaves another";

    mbs::seams::HoldDecoding(false);
    EXPECT_TRUE(QTest::qWaitFor([] { return fw::audio::ChannelsMixing() == 1; }, ui::kPatienceMs))
        << "the waiting play starts";
    EXPECT_TRUE(waiting.IsPlaying());
    EXPECT_FALSE(stopped.IsPlaying()) << "a stopped movie stays stopped when its sound arrives";
    EXPECT_EQ(waiting.MixerVolume(), 50) << "the volume set before the start holds";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !waiting.IsPlaying(); }, ui::kPatienceMs)) << "and it plays once";
}

TEST_F(HeldDecodeTest, ReleasingAMovieEndsItsDecodeAndLeavesNoThread) {
    {
        mbs::Movie movie = Tune(3000);
        movie.PlayMBS();
        EXPECT_EQ(DecodeThreads(), 1) << "the decode waits on a thread of its own";
    }
    EXPECT_EQ(DecodeThreads(), 0);

    mbs::seams::HoldDecoding(false);
    const std::string longTune = fixtures::MakeMovie({{Codec::Aac, 30000}});
    for (int round = 0; round < 20; ++round) {
        Open(longTune).PlayMBS();  // released as soon as it started, its decode under way
    }
    EXPECT_EQ(DecodeThreads(), 0);
}

TEST_F(MovieKitTest, SurvivesRandomAndMutatedInputs) {
    const std::string movie = fixtures::MakeMovie({{Codec::Aac, 300}, {Codec::Pcm, 200}});
    std::mt19937 random(20240611);
    auto below = [&](std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random); };
    auto randomBytes = [&](std::size_t count) {
        std::string bytes(count, '\0');
        for (char& byte : bytes) {
            byte = static_cast<char>(below(256));
        }
        return bytes;
    };
    auto mutated = [&] {
        std::string bytes = movie;
        switch (below(4)) {
            case 0:  // flip a few bytes
                for (std::size_t n = below(16) + 1; n > 0; --n) {
                    bytes[below(bytes.size())] = static_cast<char>(below(256));
                }
                break;
            case 1: bytes.resize(below(bytes.size())); break;
            case 2: bytes.insert(below(bytes.size()), randomBytes(below(512))); break;
            default: bytes.erase(below(bytes.size()), below(512)); break;
        }
        return bytes;
    };
    testing::internal::CaptureStderr();
    int opened = 0;
    for (int round = 0; round < 3000; ++round) {
        mbs::Movie candidate = Open(round % 2 == 0 ? randomBytes(below(4096)) : mutated());
        if (!candidate.IsNull()) {
            ++opened;
            EXPECT_GT(candidate.DurationMs(), 0);
            candidate.VolumeMBS(100);
            candidate.PlayMBS();
            candidate.StopMBS();
        }
    }
    testing::internal::GetCapturedStderr();
    EXPECT_GT(opened, 0) << "no mutation left a playable movie; the fuzzing reached nothing past the header";
}

TEST_F(MovieKitTest, XorCombinesByteIWithKeyByteIModKeyLength) {
    EXPECT_EQ(mbs::StringXORMBS(std::string(9, '\0'), "abcdefg"), "abcdefgab");
    EXPECT_EQ(mbs::StringXORMBS("abc", std::string(1, '\0')), "abc");
    EXPECT_EQ(mbs::StringXORMBS("movie", ""), "movie") << "an empty key changes nothing";
}

TEST_F(MovieKitTest, XorTwiceRestoresTheInputAndKeepsItsLength) {
    const std::string binary("\0\x01\xff\x7f\0movie\0", 12);
    for (const std::string& input : {std::string(), std::string("a"), binary, std::string(1001, '\xA5')}) {
        for (const std::string& key : {std::string(kKey), std::string("x"), std::string("\0\xff", 2)}) {
            const std::string once = mbs::StringXORMBS(input, key);
            EXPECT_EQ(once.size(), input.size());
            EXPECT_EQ(mbs::StringXORMBS(once, key), input);
        }
    }
}

TEST(EntryTableTest, KnowsExactlyTheFiveDeclarations) {
    const char* known[] = {
        "OpenMovieFromStringMBS(data as string, name as string, mime as string) as movie",
        "movie.PlayMBS",
        "movie.StopMBS",
        "movie.VolumeMBS as integer.Set",
        "StringXORMBS(a as string,b as string) as string",
    };
    std::set<mbs::EntryPoint> entries;
    for (const char* declaration : known) {
        const mbs::EntryPoint entry = mbs::RuntimeLookupPluginEntrypoint(declaration);
        EXPECT_NE(entry, nullptr) << declaration;
        entries.insert(entry);
    }
    EXPECT_EQ(entries.size(), std::size(known)) << "two declarations share one entry";
    for (const char* unknown : {"", "movie.playmbs", "movie.PlayMBS ",
                                "StringXORMBS(a as string, b as string) as string", "movie.VolumeMBS as integer.Get"}) {
        EXPECT_EQ(mbs::RuntimeLookupPluginEntrypoint(unknown), nullptr) << '"' << unknown << '"';
    }
}

}  // namespace
