#include "framework/AudioDevice.h"
#include "framework/Sound.h"
#include "framework/SpeechSynthesis.h"
#include "support/child_process.h"
#include "support/playback.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

int SpokenMs(const std::string& text) {
    const fw::speech::Pcm pcm = fw::speech::Synthesise(text);
    return pcm.sampleRate == 0 ? 0
                               : static_cast<int>(pcm.samples.size() * 1000 / static_cast<std::size_t>(pcm.sampleRate));
}

// The median pitch of the voiced 40 ms frames, each frame's by the lag of its strongest
// autocorrelation between 70 and 500 Hz.
double MedianPitchHz(const fw::speech::Pcm& pcm) {
    const auto frame = static_cast<std::size_t>(pcm.sampleRate / 25);
    const std::size_t shortestLag = static_cast<std::size_t>(pcm.sampleRate / 500);
    const std::size_t longestLag = static_cast<std::size_t>(pcm.sampleRate / 70);
    const auto at = [&](std::size_t i) { return static_cast<double>(pcm.samples[i]); };
    std::vector<double> pitches;
    for (std::size_t start = 0; start + frame + longestLag <= pcm.samples.size(); start += frame / 2) {
        double energy = 0.0;
        for (std::size_t i = start; i < start + frame; ++i) energy += at(i) * at(i);
        if (energy < 1e6 * static_cast<double>(frame)) continue;  // a pause, not a voice
        double best = 0.0;
        std::size_t bestLag = 0;
        for (std::size_t lag = shortestLag; lag <= longestLag; ++lag) {
            double product = 0.0, shiftedEnergy = 0.0;
            for (std::size_t i = start; i < start + frame; ++i) {
                product += at(i) * at(i + lag);
                shiftedEnergy += at(i + lag) * at(i + lag);
            }
            const double correlation = product / std::sqrt(energy * shiftedEnergy);
            if (correlation > best) std::tie(best, bestLag) = std::pair(correlation, lag);
        }
        if (best > 0.7) pitches.push_back(static_cast<double>(pcm.sampleRate) / static_cast<double>(bestLag));
    }
    if (pitches.empty()) return 0.0;
    std::nth_element(pitches.begin(), pitches.begin() + static_cast<std::ptrdiff_t>(pitches.size() / 2), pitches.end());
    return pitches[pitches.size() / 2];
}

// An adult voice at the synthesiser's default counts to ten in 2.8 s at about 100 Hz; a voice for
// four-year-olds is slower and higher.
TEST(SpeechVoiceTest, CountsToTenSlowerAndHigherThanAnAdult) {
    const fw::speech::Pcm counting = fw::speech::Synthesise("one two three four five six seven eight nine ten");
    ASSERT_GT(counting.sampleRate, 0);
    const double seconds = static_cast<double>(counting.samples.size()) / counting.sampleRate;
    EXPECT_GT(seconds, 3.3);
    EXPECT_LT(seconds, 4.0);
    EXPECT_GT(MedianPitchHz(counting), 135.0);
    EXPECT_LT(MedianPitchHz(counting), 200.0);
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
                if (Mix_Playing(-1) > 0)
                    silentSince.invalidate();
                else if (!silentSince.isValid())
                    silentSince.start();
                return silentSince.isValid() && silentSince.elapsed() >= 200;
            },
            30000);
    }

    // The length of the sound the mixer plays now; 0 when it plays none.
    static Uint32 PlayingBytes() {
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
            if (Mix_Playing(channel) != 0) return Mix_GetChunk(channel)->alen;
        return 0;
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
    fw::Speak(shortText_);
    const qint64 endedAt = fixtures::MsUntilSilent(clock, fw::IsSpeaking, 30000);
    ASSERT_NE(endedAt, -1);
    // Cut short or spoken over each other, the two would end by the longer one's length.
    EXPECT_GE(endedAt, firstMs + secondMs - 150);
}

// Nothing but the queue's own timer can start the second here.
TEST_F(SpeechTest, QueueMovesOnWithTheEventLoopAlone) {
    fw::Speak(shortText_);
    fw::Speak(longText_);
    ASSERT_TRUE(WaitUntilTheMixerRests());
    EXPECT_FALSE(fw::IsSpeaking()) << "the second waited until someone asked";
}

TEST_F(SpeechTest, InterruptingDropsWhatWasSaidAndQueued) {
    fw::Speak(longText_);
    ASSERT_TRUE(QTest::qWaitFor([] { return PlayingBytes() > 0; }, 20000));
    const Uint32 longBytes = PlayingBytes();
    fw::Speak(longText_);
    fw::Speak(shortText_, true);
    EXPECT_TRUE(fw::IsSpeaking());
    EXPECT_NE(PlayingBytes(), longBytes) << "the interrupted speech went on";
    // Words are made on the speech thread: the first thing heard after the interruption is the short one.
    ASSERT_TRUE(QTest::qWaitFor([] { return PlayingBytes() > 0; }, 20000));
    EXPECT_LT(PlayingBytes(), longBytes) << "the queued speech came first";
    ASSERT_TRUE(WaitUntilTheMixerRests());
    EXPECT_FALSE(fw::IsSpeaking()) << "the queued speech was kept";
}

TEST_F(SpeechTest, NothingToSayLeavesSpeechIdle) {
    fw::Speak("");
    EXPECT_FALSE(fw::IsSpeaking());
}

// The synthesiser starts once per process, so this case runs in a child without voice data.
TEST(SpeechWithoutVoiceDataTest, StaysSilentAfterOneWarning) {
    if (!fixtures::InChildProcess()) {
        const QTemporaryDir emptyVoiceFolder;
        const fixtures::ChildResult child =
            fixtures::RerunCurrentTestInChild({{"ESPEAK_DATA_PATH", emptyVoiceFolder.path().toStdString()}});
        EXPECT_EQ(child.exitCode, 0) << child.standardOutput << child.standardError;
        EXPECT_EQ(std::count(child.standardError.begin(), child.standardError.end(), '\n'), 1) << child.standardError;
        EXPECT_NE(child.standardError.find("speech"), std::string::npos) << child.standardError;
        return;
    }
    ASSERT_TRUE(fw::audio::Open());
    fw::Speak("hello");
    fw::Speak("again");
    EXPECT_FALSE(fw::IsSpeaking());
    EXPECT_TRUE(fw::speech::Synthesise("hello").samples.empty());
}

}  // namespace
