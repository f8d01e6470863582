#include "framework/audio/AudioDevice.h"
#include "framework/audio/Sound.h"
#include "framework/audio/SpeechSynthesis.h"
#include "framework/audio/module/Synthesiser.h"
#include "framework/ui/Window.h"
#include "support/child_process.h"
#include "support/framework_fixture.h"
#include "support/lines.h"
#include "support/pitch.h"
#include "support/playback.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

int SpokenMs(const std::string& text) {
    const fw::speech::Pcm pcm = fw::speech::Synthesise(text);
    return pcm.sampleRate == 0 ? 0
                               : static_cast<int>(pcm.samples.size() * 1000 / static_cast<std::size_t>(pcm.sampleRate));
}

// An adult voice at the synthesiser's default counts to ten in 2.8 s at about 100 Hz; a voice for
// four-year-olds is slower, and in a woman's register.
TEST(SpeechVoiceTest, CountsToTenSlowerAndHigherThanAnAdult) {
    const fw::speech::Pcm counting = fw::speech::Synthesise("one two three four five six seven eight nine ten");
    ASSERT_GT(counting.sampleRate, 0);
    const double seconds = static_cast<double>(counting.samples.size()) / counting.sampleRate;
    EXPECT_GT(seconds, 3.9);
    EXPECT_LT(seconds, 4.8);
    const double pitch = fixtures::MedianHz(fixtures::PitchesHz(counting));
    EXPECT_GT(pitch, 200.0);
    EXPECT_LT(pitch, 300.0);
}

// Other voices in a woman's register count to ten in that range too; of them, a speech recogniser
// told the game's words apart best in American English's second woman's variant. The synthesiser
// starts once per process and the sound module's shares its state, so this runs in a fresh one.
TEST(SpeechVoiceTest, SpeaksInAmericanEnglishsSecondWomansVariant) {
    if (!fixtures::InFreshProcess()) return;
    // The voice as a word leaves it: each word chooses it again.
    EXPECT_FALSE(fw::voice::Synthesise("hello").samples.empty());
    const std::string voice = fw::voice::VoiceInUse();
    EXPECT_TRUE(voice.ends_with("/en-US+f2")) << voice;
}

class SpeechTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fw::audio::Open()); }
    void TearDown() override {
        EXPECT_TRUE(QTest::qWaitFor([] { return !fw::IsSpeaking(); }, 20000));
    }

    // Runs the event loop alone, never IsSpeaking, until the mixer has stayed silent a while.
    static bool WaitUntilTheMixerRests() {
        QElapsedTimer silentSince;
        return QTest::qWaitFor(
            [&] {
                if (fw::audio::ChannelsMixing() > 0)
                    silentSince.invalidate();
                else if (!silentSince.isValid())
                    silentSince.start();
                return silentSince.isValid() && silentSince.elapsed() >= 200;
            },
            30000);
    }

    // The length of the sound the mixer plays now; 0 when it plays none.
    static int PlayingMs() {
        const std::vector<int> lengths = fw::audio::MixingLengthsMs();
        return lengths.empty() ? 0 : lengths.front();
    }

    const std::string longText_ = "one two three four five six seven eight";
    const std::string shortText_ = "nine";
};

TEST_F(SpeechTest, SynthesisGivesSoundForWordsAndNothingForNoText) {
    EXPECT_GT(SpokenMs("elephant"), 200);
    EXPECT_EQ(fw::speech::Synthesise("").samples.size(), 0u);
}

TEST_F(SpeechTest, SpeakReturnsWhileTheSpeechPlaysOn) {
    fw::Speak("hello");
    EXPECT_TRUE(fw::IsSpeaking()) << "Speak waited for its speech to end";
    QElapsedTimer clock;
    clock.start();
    EXPECT_NE(fixtures::MsUntilSilent(clock, fw::IsSpeaking), -1);
}

TEST_F(SpeechTest, SecondUtteranceWaitsForTheFirst) {
    const int firstMs = SpokenMs(longText_);
    const int secondMs = SpokenMs(shortText_);
    QElapsedTimer clock;
    clock.start();
    fw::Speak(longText_);
    ASSERT_TRUE(QTest::qWaitFor([] { return PlayingMs() > 0; }, 20000));
    fw::Speak(shortText_);
    const qint64 endedAt = fixtures::MsUntilSilent(clock, fw::IsSpeaking, 30000);
    ASSERT_NE(endedAt, -1);
    // Cut short or spoken over each other, the two would end by the longer one's length.
    EXPECT_GE(endedAt, firstMs + secondMs - 150);
}

// Nothing but the queue's own timer can start the second here: the test runs the event loop alone,
// never asking the queue, until the mixer has played another word than the first and fallen
// silent. However long a busy machine takes to make the second, it is heard in the end.
TEST_F(SpeechTest, QueueMovesOnWithTheEventLoopAlone) {
    fw::Speak(shortText_);
    ASSERT_TRUE(QTest::qWaitFor([] { return PlayingMs() > 0; }, 20000));
    const int firstMs = PlayingMs();
    fw::Speak(longText_);
    bool heardTheSecond = false;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            heardTheSecond = heardTheSecond || (PlayingMs() != 0 && PlayingMs() != firstMs);
            return heardTheSecond && fw::audio::ChannelsMixing() == 0;
        },
        30000))
        << "the second waited until someone asked";
    EXPECT_FALSE(fw::IsSpeaking());
}

TEST_F(SpeechTest, InterruptingDropsWhatWasSaidAndQueued) {
    fw::Speak(longText_);
    ASSERT_TRUE(QTest::qWaitFor([] { return PlayingMs() > 0; }, 20000));
    const int longMs = PlayingMs();
    fw::Speak(longText_);
    fw::Speak(shortText_, true);
    EXPECT_TRUE(fw::IsSpeaking());
    EXPECT_NE(PlayingMs(), longMs) << "the interrupted speech went on";
    // Words are made on the speech thread: the first thing heard after the interruption is the short one.
    ASSERT_TRUE(QTest::qWaitFor([] { return PlayingMs() > 0; }, 20000));
    EXPECT_LT(PlayingMs(), longMs) << "the queued speech came first";
    ASSERT_TRUE(WaitUntilTheMixerRests());
    EXPECT_FALSE(fw::IsSpeaking()) << "the queued speech was kept";
}

class wScreen : public fw::WindowClass<wScreen> {
public:
    void Layout() override { ApplyDesign({.title = "Screen", .size = {200, 100}}); }
};

// A screen that goes takes the word still waiting with it; the word being spoken is said to its end.
TEST_F(SpeechTest, AClosingWindowTakesTheWordWaitingWithIt) {
    wScreen& screen = wScreen::Instance();
    fw::Speak(longText_);
    ASSERT_TRUE(QTest::qWaitFor([] { return PlayingMs() > 0; }, 20000));
    const int longMs = PlayingMs();
    fw::Speak(shortText_);
    screen.Close();
    EXPECT_EQ(PlayingMs(), longMs) << "the word being spoken was cut";
    bool heardAnother = false;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            heardAnother = heardAnother || (PlayingMs() != 0 && PlayingMs() != longMs);
            return !fw::IsSpeaking();
        },
        20000));
    EXPECT_FALSE(heardAnother) << "the word waiting was said after its screen had gone";
    fw::RuntimeEnd({});
}

TEST_F(SpeechTest, NothingToSayLeavesSpeechIdle) {
    fw::Speak("");
    EXPECT_FALSE(fw::IsSpeaking());
}

// Where a child's synthesiser finds its voice data: a folder made in scratch, or none for where it
// always looks.
struct VoiceData {
    const char* name;
    std::optional<std::filesystem::path> (*folder)(const std::filesystem::path& scratch);
    bool speaks;
    const char* warning;  // what the one line says; none: no line
};

std::optional<std::filesystem::path> AsInstalled(const std::filesystem::path&) { return std::nullopt; }

std::optional<std::filesystem::path> Empty(const std::filesystem::path& scratch) { return scratch; }

// The installed voice data but for the voice variants.
std::optional<std::filesystem::path> WithoutVariants(const std::filesystem::path& scratch) {
    espeak_ng_InitializePath(nullptr);
    const char* installed = nullptr;
    espeak_Info(&installed);
    for (const std::filesystem::path& folder : {std::filesystem::path(), std::filesystem::path("voices")}) {
        std::filesystem::create_directories(scratch / folder);
        for (const auto& entry : std::filesystem::directory_iterator(installed / folder)) {
            const std::filesystem::path name = folder / entry.path().filename();
            if (name != "voices" && name != "voices/!v") std::filesystem::create_symlink(entry.path(), scratch / name);
        }
    }
    std::filesystem::create_directory(scratch / "voices/!v");
    return scratch;
}

class SpeechVoiceDataTest : public testing::TestWithParam<VoiceData> {};

// The synthesiser starts once per process, so each case runs in a child with voice data of its own.
TEST_P(SpeechVoiceDataTest, SpeaksAsTheDataAllowsAndSaysOnceWhatIsMissing) {
    if (!fixtures::InChildProcess()) {
        const QTemporaryDir scratch;
        const std::optional<std::filesystem::path> folder = GetParam().folder(scratch.path().toStdString());
        std::vector<std::pair<std::string, std::string>> environment;
        if (folder) environment.emplace_back("ESPEAK_DATA_PATH", folder->string());
        const fixtures::ChildResult child = fixtures::RerunCurrentTestInChild(environment);
        EXPECT_EQ(child.exitCode, 0) << child.standardOutput << child.standardError;
        const std::vector<std::string> lines = fixtures::Lines(child.standardError);
        ASSERT_EQ(lines.size(), GetParam().warning ? 1u : 0u) << child.standardError;
        if (GetParam().warning) {
            EXPECT_EQ(lines[0].rfind("matchgame: ", 0), 0u) << lines[0];
            EXPECT_NE(lines[0].find(GetParam().warning), std::string::npos) << lines[0];
        }
        return;
    }
    ASSERT_TRUE(fw::audio::Open());
    fw::Speak("hello");
    fw::Speak("again");
    EXPECT_EQ(fw::IsSpeaking(), GetParam().speaks);
    EXPECT_EQ(fw::speech::Synthesise("hello").samples.empty(), !GetParam().speaks);
    EXPECT_TRUE(QTest::qWaitFor([] { return !fw::IsSpeaking(); }, 20000));
}

INSTANTIATE_TEST_SUITE_P(Speech, SpeechVoiceDataTest,
                         testing::Values(VoiceData{"AsInstalled", AsInstalled, true, nullptr},
                                         VoiceData{"WithoutVariants", WithoutVariants, true, "/voices/!v/"},
                                         VoiceData{"Empty", Empty, false, "speech synthesiser: could not start"}),
                         [](const testing::TestParamInfo<VoiceData>& info) { return std::string(info.param.name); });

}  // namespace
