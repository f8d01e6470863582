// What a child hears, as the mixer mixes it: nothing the game plays together clips, and the chime
// stays under the words. Each test listens in a child process whose mixer writes its output to file.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "assets/Resources.h"
#include "board/MusicFile.h"
#include "deal/GameRules.h"
#include "framework/AudioDevice.h"
#include "framework/MixLevels.h"
#include "framework/Sound.h"
#include "play_fixture.h"
#include "support/child_process.h"
#include "support/mix_capture.h"
#include "title/wSplash.h"

namespace {

using fixtures::Dbfs;
using fixtures::Levels;

constexpr double kHighestPeak = 0.891;  // -1 dBFS
constexpr double kChimeUnderWordsDb = 6.0;
constexpr int kLongestSoundMs = 90000;

// Each sound is measured alone against its level in the plan, with this much room over it. The
// plan's levels with that room add up to no more than the highest peak: whenever a word, the
// chime, the hen and a tune start, together they cannot clip.
constexpr double kRoom = 1.012;  // 0.1 dB, for rounding
static_assert((fw::levels::kSpeechPeak + fw::levels::kChimePeak + fw::levels::kHenPeak + fw::levels::kTunePeak) *
                  kRoom <=
              kHighestPeak);

void ExpectAtLevel(const Levels& levels, double plannedPeak) {
    EXPECT_LE(levels.peak, plannedPeak * kRoom) << Dbfs(levels.peak) << " dBFS";
    EXPECT_GT(levels.peak, plannedPeak / 2) << Dbfs(levels.peak) << " dBFS";
}

bool Silent() { return !fw::IsSpeaking(); }

class MixLevelsTest : public PlayTest {
protected:
    MixLevelsTest() { soundOn_ = musicOn_ = true; }

    // One sound alone, with enough silence after it that nothing of it reaches the next. A short
    // sound may be over before the first look, the audio running ahead of the test.
    static Levels LevelsOf(const fixtures::MixCapture& mix, const std::function<void()>& start,
                           const std::function<bool()>& playing) {
        const std::uint64_t from = mix.Position();
        start();
        EXPECT_TRUE(ui::WaitUntil([&] { return !playing(); }, kLongestSoundMs));
        EXPECT_TRUE(mix.Pass(200));
        return mix.Measure(from, mix.Position());
    }

    // Both cards turned one after the other, each word heard to its end, then the compare.
    static void TurnAndListen(wMain& board, int first, int second) {
        for (int slot : {first, second}) {
            ui::Click(board.cvCard(slot));
            EXPECT_TRUE(ui::WaitUntil(Silent));
        }
        fw::seams::AdvanceClock(kLongestCompareDelayMs);
        EXPECT_TRUE(ui::WaitUntil(Silent));
    }
};

TEST_F(MixLevelsTest, EveryWordTheChimeAndTheHenSoundAtTheirLevelsWithTheChimeUnderEveryWord) {
    if (!fixtures::InChildProcess()) return fixtures::ListenInChild();
    ASSERT_TRUE(fw::audio::Open());
    const fixtures::MixCapture mix;
    const fw::Sound chimeSound = sndRegSuccess();
    const Levels chime = LevelsOf(
        mix, [&] { chimeSound.Play(); }, [&] { return chimeSound.IsPlaying(); });
    ExpectAtLevel(chime, fw::levels::kChimePeak);
    const fw::Sound henSound = sndChicken();
    ExpectAtLevel(LevelsOf(
                      mix, [&] { henSound.Play(); }, [&] { return henSound.IsPlaying(); }),
                  fw::levels::kHenPeak);

    for (const deal::CardSet* set : deal::kCardSets) {
        for (const faces::Face& face : set->faces) {
            SCOPED_TRACE(face.word);
            const Levels word = LevelsOf(
                mix, [&] { fw::Speak(face.word); }, fw::IsSpeaking);
            ExpectAtLevel(word, fw::levels::kSpeechPeak);
            EXPECT_LE(Dbfs(chime.peak), Dbfs(word.peak) - kChimeUnderWordsDb);
            EXPECT_LE(Dbfs(chime.loudness), Dbfs(word.loudness) - kChimeUnderWordsDb)
                << "the chime's loudest 100 ms against the word's";
        }
    }
}

// Each tune in a child of its own, so the three play side by side.
class TuneLevelTest : public MixLevelsTest, public testing::WithParamInterface<const char*> {};

TEST_P(TuneLevelTest, AWholeTuneAtTheGamesVolumeSoundsAtItsLevel) {
    if (!fixtures::InChildProcess()) return fixtures::ListenInChild();
    ASSERT_TRUE(fw::audio::Open());
    const fixtures::MixCapture mix;
    mbs::Movie movie;
    std::string bytes;
    ExpectAtLevel(
        LevelsOf(
            mix, [&] { ASSERT_TRUE(PlayMusicFile(GetParam(), movie, bytes)); }, [&] { return movie.IsPlaying(); }),
        fw::levels::kTunePeak);
}

INSTANTIATE_TEST_SUITE_P(Tunes, TuneLevelTest,
                         testing::Values("sndOpening-Converted.mov", "sndSlow-Converted.mov", "sndFast-Converted.mov"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             const std::string file = info.param;
                             return file.substr(3, file.find('-') - 3);
                         });

// The game as a child plays it with music and sounds on, from the title screen's choices through
// every pair, each missed once first, to the play-again sign. The audio runs faster than real
// time, so the game covers about the first half of the board's tune; the tests above cover the
// whole tunes, and every alignment of the sounds.
TEST_F(MixLevelsTest, AWholeGameWithMusicAndSoundsOnNeverClips) {
    if (!fixtures::InChildProcess()) return fixtures::ListenInChild();
    ASSERT_TRUE(fw::audio::Open());
    const fixtures::MixCapture mix;

    wSplash& title = wSplash::Instance();
    fw::seams::AdvanceClock(1000);
    EXPECT_TRUE(mGlobals::bMovOpeningIsPlaying);
    for (fw::Canvas* choice : {&title.cvMode(1), &title.cvSkillLevel(1)}) {  // the alphabet, hard
        ui::Click(*choice);
        EXPECT_TRUE(ui::WaitUntil(Silent));
    }
    ui::Click(title.cvBegin());
    wMain* board = wMain::Find();
    ASSERT_NE(board, nullptr);
    fw::seams::AdvanceClock(1000);
    EXPECT_TRUE(mGlobals::bMovFastIsPlaying);

    std::vector<std::vector<int>> pairs;
    for (const auto& [face, cards] : PairsOf(*board)) pairs.push_back(cards);
    for (std::size_t pair = 0; pair < pairs.size(); ++pair) {
        if (pair + 1 < pairs.size()) TurnAndListen(*board, pairs[pair][0], pairs[pair + 1][0]);
        TurnAndListen(*board, pairs[pair][0], pairs[pair][1]);
    }
    fw::seams::AdvanceClock(1100);  // the hen clucks
    EXPECT_TRUE(ui::WaitUntil([] { return !sndChicken().IsPlaying(); }));
    fw::seams::AdvanceClock(1000);  // the sign has risen
    ui::Click(board->cvPlayAgain());
    EXPECT_NE(wSplash::Find(), nullptr);
    EXPECT_TRUE(mix.Pass(200));

    const Levels game = mix.Measure(0, mix.Position());
    EXPECT_EQ(game.fullScaleSamples, 0u);
    EXPECT_LE(game.peak, kHighestPeak) << Dbfs(game.peak) << " dBFS";
    EXPECT_GT(game.peak, 0.0) << "the game was heard";
}

}  // namespace
