/*
 * Tests how a sound plays, stops, restarts and reports its length, and which WAV files are refused
 * before anything is converted. The SoundTest fixture opens the audio device before each test and
 * gives each test a temporary folder, into which tone files are written and then loaded back as
 * sounds. Timing checks poll while the sound plays and bound only how early it may end, because a
 * busy machine can only make the end later. The device-sleep test reruns itself in a child process
 * with SDL's disk driver, and watches the output file grow or stay still to tell whether the
 * device is awake.
 */
#include "framework/audio/Sound.h"
#include "framework/audio/AudioDevice.h"
#include "framework/run/Warning.h"
#include "support/child_process.h"
#include "support/media_fixtures.h"
#include "support/mix_capture.h"
#include "support/playback.h"
#include "support/tone_sound.h"
#include "support/ui.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace {

class SoundTest : public testing::Test {
protected:
    // A fatal failure in SetUp keeps gtest from running the test body, so no test runs without an
    // open device.
    void SetUp() override { ASSERT_TRUE(fw::audio::Open()); }

    std::string PathOf(const std::string& name) const {
        return folder_.filePath(QString::fromStdString(name)).toStdString();
    }

    // The tone is written as a file in the test's folder, by default at 44.1 kHz in stereo, and
    // loaded from there like any other sound.
    fw::Sound Tone(int durationMs, int sampleRate = 44100, int channels = 2) const {
        return fixtures::ToneSound(folder_.path().toStdString(), durationMs, sampleRate, channels);
    }

private:
    // Every file written during the test is removed along with this folder when the fixture is
    // destroyed.
    QTemporaryDir folder_;
};

TEST_F(SoundTest, PlaysInRealTimeForItsLength) {
    const fw::Sound sound = Tone(600);
    ASSERT_FALSE(sound.IsNull());
    QElapsedTimer clock;
    clock.start();
    sound.Play();
    EXPECT_TRUE(sound.IsPlaying()) << "Play returns with the sound already playing";
    // Asked all along, so an early end shows; a loaded machine only makes the end come later.
    const qint64 endedAt = fixtures::MsUntilSilent(clock, [&] { return sound.IsPlaying(); });
    ASSERT_NE(endedAt, -1) << "the sound never finished";
    // Only a lower bound is checked: 500 leaves 100 ms below the 600 ms tone for timing slack,
    // while a later end is allowed.
    EXPECT_GE(endedAt, 500) << "a 600 ms sound ended early";
}

TEST_F(SoundTest, LengthFollowsTheFileWhateverItsFormat) {
    struct Case {
        int durationMs, sampleRate, channels;
    };
    for (const Case& c : {Case{300, 44100, 2}, Case{300, 22050, 1}, Case{250, 8000, 1}, Case{1000, 48000, 2}}) {
        SCOPED_TRACE(testing::Message() << c.sampleRate << " Hz, " << c.channels << " channel(s)");
        // A 5 ms tolerance. For example, 250 ms at 8000 Hz mono is 2000 frames, and the stated
        // length must come back as 250 ± 5 whatever the rate or channel count.
        EXPECT_NEAR(Tone(c.durationMs, c.sampleRate, c.channels).LengthMs(), c.durationMs, 5);
    }
}

TEST_F(SoundTest, StopSilencesAtOnceAndLeavesOtherSoundsPlaying) {
    // Both tones last two seconds, so the second is still playing when it is checked, unless Stop
    // reached it too.
    const fw::Sound stopped = Tone(2000);
    const fw::Sound other = Tone(2001);
    stopped.Play();
    other.Play();
    stopped.Stop();
    EXPECT_FALSE(stopped.IsPlaying());
    EXPECT_TRUE(other.IsPlaying());
    other.Stop();
}

TEST_F(SoundTest, PlayingAgainRestartsFromTheBeginning) {
    const fw::Sound sound = Tone(600);
    sound.Play();
    // The first play is 400 ms into a 600 ms tone. If the second Play resumed rather than
    // restarted, the tone would end about 200 ms later, under the 500 ms bound.
    QTest::qWait(400);
    QElapsedTimer sinceRestart;
    sinceRestart.start();
    sound.Play();
    const qint64 endedAt = fixtures::MsUntilSilent(sinceRestart, [&] { return sound.IsPlaying(); });
    ASSERT_NE(endedAt, -1);
    EXPECT_GE(endedAt, 500) << "the second Play went on from where the first had got to";
}

TEST_F(SoundTest, WaitUntilSoundEndsReturnsOnceTheSoundHasFinished) {
    const fw::Sound sound = Tone(300);
    sound.Play();
    fw::WaitUntilSoundEnds(sound);
    EXPECT_FALSE(sound.IsPlaying());
    // A default-constructed sound must let this call return instead of waiting.
    fw::WaitUntilSoundEnds(fw::Sound());  // an absent sound does not hold the caller
}

TEST_F(SoundTest, AbsentSoundsAreSilentAndSayWhyOnce) {
    std::ofstream(PathOf("text.wav")) << "not a wave file";
    std::ofstream(PathOf("empty.wav"));
    struct Case {
        std::string label;
        std::string path;  // empty: a default-constructed sound
    };
    const Case cases[] = {{"default", ""},
                          {"missing file", PathOf("missing.wav")},
                          {"not a WAV", PathOf("text.wav")},
                          {"empty file", PathOf("empty.wav")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Standard error is captured per case, so each case's messages are counted on their own.
        testing::internal::CaptureStderr();
        const fw::Sound sound = c.path.empty() ? fw::Sound() : fw::Sound::FromFile(c.path);
        EXPECT_TRUE(sound.IsNull());
        EXPECT_EQ(sound.LengthMs(), 0);
        sound.Play();
        EXPECT_FALSE(sound.IsPlaying());
        sound.Stop();
        const std::string messages = testing::internal::GetCapturedStderr();
        // The default sound names no file and is not checked for a message. A sound from a file
        // must write exactly one line naming its path over FromFile, Play and Stop together.
        if (!c.path.empty()) {
            EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 1) << messages;
            EXPECT_NE(messages.find(c.path), std::string::npos) << messages;
        }
    }
}

// A WAV file is checked from its header before any of it is converted: only PCM a sound can be, at
// most ten seconds long, is played. A crafted rate of 1 Hz would convert into hundreds of megabytes
// or more than the converter can count, and a long sound would hold every wait for it.
TEST_F(SoundTest, OnlyAWavOfPcmThatASoundCanBeIsLoaded) {
    using fixtures::WavFields;
    struct Case {
        const char* name;
        std::string bytes;
        std::string refusal;  // empty: loads
        int lengthMs = 0;
    };
    // Unknown chunks placed before the format, so the reader must skip chunks it does not know.
    const std::string ahead = fixtures::RiffChunk("LIST", "odd") + fixtures::RiffChunk("fact", "1234");
    // A plain file whose format chunk states this length; from its body on, the file holds the
    // format and the data chunk.
    constexpr std::size_t kFormatLengthAt = 16, kFormatBodyAt = 20;
    const auto formatStating = [](std::uint32_t length) {
        return fixtures::WavBytes({}).replace(kFormatLengthAt, 4, fixtures::LittleEndianBytes(length, 4));
    };
    // The number of bytes from the format body to the end of the file. A format chunk stating
    // exactly this length swallows the data chunk, and one byte more overruns the file.
    const auto toTheEnd = static_cast<std::uint32_t>(fixtures::WavBytes({}).size() - kFormatBodyAt);
    // Judging by "ten seconds" (80000 bytes, 10000 ms), the default file plays 8000 bytes a
    // second. So the 4000 bytes of "other chunks first" last 500 ms. 192 kHz stereo 16-bit plays
    // 768000 bytes a second, so 192000 bytes last 250 ms.
    const Case cases[] = {
        {"1 Hz", fixtures::WavBytes({.sampleRate = 1, .dataBytes = 100}),
         "its sample rate of 1 Hz is outside 8000-192000 Hz"},
        {"over 192 kHz", fixtures::WavBytes({.sampleRate = 192001}),
         "its sample rate of 192001 Hz is outside 8000-192000 Hz"},
        {"4 GHz, over the largest signed 32-bit number", fixtures::WavBytes({.sampleRate = 4'000'000'000u}),
         "its sample rate of 4000000000 Hz is outside 8000-192000 Hz"},
        {"three channels", fixtures::WavBytes({.channels = 3}), "it has 3 sound channels, not 1 or 2"},
        {"24 bits", fixtures::WavBytes({.bits = 24, .dataBytes = 900}), "its samples have 24 bits, not 8 or 16"},
        {"floating point", fixtures::WavBytes({.formatTag = 3, .bits = 32}), "its sound is not PCM (format 3)"},
        {"floating point, extensible", fixtures::WavBytes({.formatTag = 0xFFFE, .subFormat = 3, .bits = 32}),
         "its sound is not PCM (format 3)"},
        {"24 bits, extensible", fixtures::WavBytes({.formatTag = 0xFFFE, .bits = 24, .dataBytes = 900}),
         "its samples have 24 bits, not 8 or 16"},
        {"a minute long", fixtures::WavBytes({.dataBytes = 60 * 8000}),
         "it lasts 60.0 s, longer than the 10 s a sound may last"},
        {"a tenth of a second too long",
         fixtures::WavBytes({.channels = 2, .sampleRate = 44100, .bits = 16, .dataBytes = 101 * 44100 * 4 / 10}),
         "it lasts 10.1 s, longer than the 10 s a sound may last"},
        {"data cut short", fixtures::WavBytes({.dataBytes = 800, .heldBytes = 700}),
         "its data is shorter than its header says"},
        {"data before its format",
         "RIFF" + std::string(4, '\0') + "WAVE" + fixtures::RiffChunk("data", "12") +
             fixtures::RiffChunk("fmt ", fixtures::WavBytes({}).substr(20, 16)),
         "it states no sound format before its data"},
        {"no sound at all", fixtures::WavBytes({.dataBytes = 0}), "it holds no sound"},
        {"a format chunk of 4 GiB", formatStating(0xFFFFFFFF), "its format chunk is larger than the file"},
        {"a format chunk a byte longer than the file", formatStating(toTheEnd + 1),
         "its format chunk is larger than the file"},
        {"a format chunk to the file's end", formatStating(toTheEnd), "it holds no sound data"},
        {"ten seconds", fixtures::WavBytes({.dataBytes = 10 * 8000}), "", 10000},
        {"192 kHz stereo", fixtures::WavBytes({.channels = 2, .sampleRate = 192000, .bits = 16, .dataBytes = 192000}),
         "", 250},
        {"other chunks first", fixtures::WavBytes({.dataBytes = 4000, .chunksBefore = ahead}), "", 500},
        {"PCM, extensible", fixtures::WavBytes({.formatTag = 0xFFFE, .channels = 2, .bits = 16, .dataBytes = 8000}), "",
         250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf("crafted.wav");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        testing::internal::CaptureStderr();
        const fw::Sound sound = fw::Sound::FromFile(path);
        EXPECT_EQ(sound.IsNull(), !c.refusal.empty());
        // Refused cases expect a length of 0, since lengthMs defaults to 0.
        EXPECT_NEAR(sound.LengthMs(), c.lengthMs, 5);
        const std::string messages = testing::internal::GetCapturedStderr();
        // The whole message is compared, including the program prefix and trailing newline, so a
        // refusal writes exactly this one line.
        EXPECT_EQ(messages, c.refusal.empty() ? "" : "matchgame: " + path + ": not loaded: " + c.refusal + "\n");
        // Every case reuses crafted.wav, so the warnings already given are cleared to let each
        // case's refusal be written and checked again.
        fw::ForgetWarnings();
    }
}

// Mixing silence costs CPU for nothing: once nothing has played for a moment the device closes,
// which SDL's disk driver shows by writing no more; the next sound opens it again, whichever thread
// starts it, and is heard whole. The driver is chosen once per process, so this runs in a child.
TEST(AudioDeviceTest, SleepsWhileSilentAndWakesWholeForTheNextSoundFromAnyThread) {
    // The child reads this variable to learn which file SDL's disk driver writes the mix to.
    constexpr char kOutput[] = "MATCHGAME_TEST_OUTPUT";
    if (!fixtures::InChildProcess()) {
        QTemporaryDir folder;
        const std::string output = folder.filePath("mix.raw").toStdString();
        // The disk driver writes at real-time pace, so the file grows only while the device is
        // open and mixing.
        auto environment = fixtures::DiskAudio(output, fixtures::Pace::RealTime);
        environment.emplace_back(kOutput, output);
        const fixtures::ChildResult child = fixtures::RerunCurrentTestInChild(environment);
        EXPECT_EQ(child.exitCode, 0) << child.standardOutput << child.standardError;
        return;
    }
    ASSERT_TRUE(fw::audio::Open());
    const std::filesystem::path output = std::getenv(kOutput);
    const auto written = [&] {
        std::error_code error;
        const auto size = std::filesystem::file_size(output, error);
        // A file not yet created counts as 0 bytes written.
        return error ? std::uintmax_t{0} : size;
    };
    // True when nothing was written during the wait, meaning the device is closed.
    const auto stillFor = [&](int ms) {
        const std::uintmax_t before = written();
        QTest::qWait(ms);
        return written() == before;
    };
    const QTemporaryDir folder;
    const fw::Sound sound = fixtures::ToneSound(folder.path().toStdString(), 300);
    sound.Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sound.IsPlaying(); }, ui::kPatienceMs));
    // 200 ms right after the sound ends is still within the moment the device stays open, so
    // output must keep growing.
    EXPECT_FALSE(stillFor(200)) << "the device stays awake for a moment after a sound";
    // The device is awake while any 300 ms passes with no growth, and this polls until it is still
    // for that long.
    EXPECT_TRUE(ui::WaitUntil([&] { return stillFor(300); })) << "the device never slept";

    // Long enough that it still plays when the test looks, however busy the machine.
    const fw::Sound wakes = fixtures::ToneSound(folder.path().toStdString(), 2000);
    // The sound is started and joined on another thread, so waking does not depend on the thread
    // that opened the device.
    std::thread([&] { wakes.Play(); }).join();
    EXPECT_TRUE(wakes.IsPlaying()) << "a sound waiting for the device counts as playing";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wakes.IsPlaying(); }, ui::kPatienceMs));
    const fixtures::MixCapture capture;
    // The whole capture written so far is measured, so the level and sounding time cover
    // everything the woken device played.
    const fixtures::Levels woken = capture.Measure(0, capture.Position());
    EXPECT_GT(woken.peak, 0.4) << "the sound reached the woken device";
    // 2000 ± 30 ms of sound shows that no start of the tone was lost while the device woke.
    EXPECT_NEAR(woken.soundingMs, 2000.0, 30.0) << "and was heard whole";
}

}  // namespace
