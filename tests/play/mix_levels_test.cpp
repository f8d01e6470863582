// What a child hears, as the mixer mixes it: nothing the game plays together clips, and the chime
// stays under the words. Each test listens in a child process whose mixer writes its output to file.
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "assets/Resources.h"
#include "board/MusicFile.h"
#include "faces/FaceTable.h"
#include "framework/AudioDevice.h"
#include "framework/Sound.h"
#include "play_fixture.h"
#include "support/child_process.h"
#include "support/mix_capture.h"
#include "title/wSplash.h"

namespace {

using fixtures::Dbfs;
using fixtures::Levels;

constexpr double kHighestPeakDbfs = -1.0;
constexpr double kChimeUnderWordsDb = 6.0;
constexpr int kLongestSoundMs = 90000;

bool Silent() { return !fw::IsSpeaking(); }

class MixLevelsTest : public PlayTest {
protected:
    MixLevelsTest() { soundOn_ = musicOn_ = true; }

    // Reruns the test in a child whose mixer writes to file; the child's result is the test's.
    static void ListenInChild() {
        const QTemporaryDir folder;
        const fixtures::ChildResult child =
            fixtures::RerunCurrentTestInChild(fixtures::DiskAudio(folder.filePath("mix.raw").toStdString()));
        EXPECT_EQ(child.exitCode, 0) << child.standardOutput << child.standardError;
    }

    // One sound alone, with enough silence after it that nothing of it reaches the next.
    static Levels LevelsOf(const fixtures::MixCapture& mix, const std::function<void()>& start,
                           const std::function<bool()>& playing) {
        const std::uint64_t from = mix.Position();
        start();
        EXPECT_TRUE(ui::WaitUntil(playing));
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

// Every sound at its loudest through the mixer: a word of each face, the chime, the hen and each
// tune at the game's volume, one at a time. Their peaks added up are the loudest they could ever
// sound together, whenever they start.
TEST_F(MixLevelsTest, NothingThatCanPlayTogetherCanClipAndTheChimeStaysUnderEveryWord) {
    if (!fixtures::InChildProcess()) return ListenInChild();
    ASSERT_TRUE(fw::audio::Open());
    const fixtures::MixCapture mix;

    struct Word {
        std::string text;
        Levels levels;
    };
    std::vector<Word> words;
    for (const char* set : {"numbers", "alphabet", "animals", "things"}) {
        for (const faces::Face& face : faces::FacesOf(set)) {
            words.push_back({face.word, LevelsOf(mix, [&] { fw::Speak(face.word); }, fw::IsSpeaking)});
        }
    }
    const fw::Sound chimeSound = sndRegSuccess();
    const Levels chime = LevelsOf(mix, [&] { chimeSound.Play(); }, [&] { return chimeSound.IsPlaying(); });
    const fw::Sound henSound = sndChicken();
    const Levels hen = LevelsOf(mix, [&] { henSound.Play(); }, [&] { return henSound.IsPlaying(); });
    double tunePeak = 0.0;
    for (const char* file : {"sndOpening-Converted.mov", "sndSlow-Converted.mov", "sndFast-Converted.mov"}) {
        mbs::Movie movie;
        std::string bytes;
        const Levels tune = LevelsOf(
            mix, [&] { ASSERT_TRUE(PlayMusicFile(file, movie, bytes)); }, [&] { return movie.IsPlaying(); });
        EXPECT_GT(tune.peak, 0.0) << file << " was heard";
        tunePeak = std::max(tunePeak, tune.peak);
    }

    double speechPeak = 0.0;
    for (const Word& word : words) {
        SCOPED_TRACE(word.text);
        EXPECT_GT(word.levels.peak, 0.0) << "was heard";
        EXPECT_LE(Dbfs(chime.peak), Dbfs(word.levels.peak) - kChimeUnderWordsDb);
        EXPECT_LE(Dbfs(chime.loudness), Dbfs(word.levels.loudness) - kChimeUnderWordsDb);
        speechPeak = std::max(speechPeak, word.levels.peak);
    }
    EXPECT_LE(Dbfs(speechPeak + chime.peak + hen.peak + tunePeak), kHighestPeakDbfs)
        << "peaks in dBFS: words " << Dbfs(speechPeak) << ", chime " << Dbfs(chime.peak) << ", hen "
        << Dbfs(hen.peak) << ", tunes " << Dbfs(tunePeak);
}

// The game as a child plays it with music and sounds on, from the title screen's choices through
// every pair, each missed once first, to the play-again sign. The audio runs faster than real
// time, so the game covers about the first half of the board's tune; the test above covers the
// rest of the tune, and every other alignment.
TEST_F(MixLevelsTest, AWholeGameWithMusicAndSoundsOnNeverClips) {
    if (!fixtures::InChildProcess()) return ListenInChild();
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
    EXPECT_TRUE(board->movFast.IsPlaying());

    std::vector<std::vector<int>> pairs;
    for (const auto& [face, cards] : PairsOf(*board)) pairs.push_back(cards);
    for (std::size_t pair = 0; pair < pairs.size(); ++pair) {
        if (pair + 1 < pairs.size()) TurnAndListen(*board, pairs[pair][0], pairs[pair + 1][0]);
        TurnAndListen(*board, pairs[pair][0], pairs[pair][1]);
    }
    for (int tick = 0; tick < 20 && !sndChicken().IsPlaying(); ++tick) fw::seams::AdvanceClock(100);
    EXPECT_TRUE(sndChicken().IsPlaying()) << "the hen clucks";
    EXPECT_TRUE(ui::WaitUntil([] { return !sndChicken().IsPlaying(); }));
    fw::seams::AdvanceClock(1000);  // the sign has risen
    ui::Click(board->cvPlayAgain());
    EXPECT_NE(wSplash::Find(), nullptr);
    EXPECT_TRUE(mix.Pass(200));

    const Levels game = mix.Measure(0, mix.Position());
    EXPECT_EQ(game.fullScaleSamples, 0u);
    EXPECT_LE(Dbfs(game.peak), kHighestPeakDbfs);
    EXPECT_GT(game.peak, 0.0) << "the game was heard";
}

}  // namespace
