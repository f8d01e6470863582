// What a child hears, as the mixer mixes it: every word as loud as every other and clear of the
// chime, the tunes under the words and gone without a click, and nothing the game plays together
// clips. Each test listens in a child process whose mixer writes its output to file.
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "assets/Resources.h"
#include "board/MusicFile.h"
#include "deal/GameRules.h"
#include "framework/audio/AudioDevice.h"
#include "framework/audio/MixLevels.h"
#include "framework/audio/Sound.h"
#include "framework/audio/dsp/Loudness.h"
#include "play_fixture.h"
#include "support/child_process.h"
#include "support/mix_capture.h"
#include "title/wSplash.h"

namespace {

using fixtures::Dbfs;
using fixtures::Levels;

constexpr double kHighestPeak = fw::levels::kCeiling;  // -1 dBFS
constexpr double kChimeUnderWordsDb = 6.0;
constexpr int kLongestSoundMs = 90000;
constexpr double kRoom = 1.012;  // 0.1 dB, for rounding
constexpr double kSilenceDbfs = -60.0;

void ExpectAtLevel(const Levels& levels, double plannedPeak) {
    EXPECT_LE(levels.peak, plannedPeak * kRoom) << Dbfs(levels.peak) << " dBFS";
    EXPECT_GT(levels.peak, plannedPeak / 2) << Dbfs(levels.peak) << " dBFS";
}

// The samples' RMS level in dBFS; far under any sound's for silence.
double RmsDbfs(std::span<const float> samples) {
    double energy = 1e-12;
    for (const float sample : samples) energy += sample * sample;
    return Dbfs(std::sqrt(energy / static_cast<double>(std::max<std::size_t>(samples.size(), 1))));
}

// Over the sound itself, from its first sample to its last, as the speech levels each word.
double LufsOf(const fixtures::MixCapture& mix, std::uint64_t from, std::uint64_t to) {
    const std::vector<float> heard = mix.Samples(from, to);
    const auto channels = static_cast<std::size_t>(mix.Channels());
    std::size_t first = heard.size(), last = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        if (heard[i] == 0.0f) continue;
        first = std::min(first, i / channels);
        last = i / channels + 1;
    }
    const std::span<const float> sound =
        first < last ? std::span(heard).subspan(first * channels, (last - first) * channels) : std::span<const float>();
    return fw::loudness::Lufs(sound, mix.Channels(), mix.Frequency());
}

// Everything the game says: the face words, the second card's L, the match, and the title's choices.
std::vector<std::string> EverySpokenText() {
    std::vector<std::string> texts{",el", "It's a match!"};
    for (const deal::CardSet* set : deal::kCardSets) {
        texts.emplace_back(set->name);
        for (const faces::Face& face : set->faces) texts.emplace_back(face.word);
    }
    for (const deal::Difficulty* difficulty : deal::kDifficulties) texts.emplace_back(difficulty->name);
    return texts;
}

// The energy of 100 ms of one channel of the output between 1 and 4 kHz, where the consonants
// that tell the letters' names apart lie: from its spectrum, through a Hann window.
double ConsonantBandEnergy(const std::vector<float>& interleaved, int channels, int frequency, std::size_t firstFrame) {
    const auto frames = static_cast<std::size_t>(frequency / 10);
    const auto step = static_cast<std::size_t>(channels);
    std::vector<double> windowed(frames, 0.0);
    for (std::size_t i = 0; i < frames && (firstFrame + i) * step < interleaved.size(); ++i)
        windowed[i] = interleaved[(firstFrame + i) * step] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / frames));
    // The angles repeat from bin to bin: looked up, not worked out again, so the tests that take
    // hundreds of these stay quick in a sanitized build.
    std::vector<double> cosines(frames), sines(frames);
    for (std::size_t k = 0; k < frames; ++k) {
        const double angle = 2 * std::numbers::pi * static_cast<double>(k) / frames;
        cosines[k] = std::cos(angle);
        sines[k] = std::sin(angle);
    }
    double energy = 1e-12;
    for (std::size_t bin = 1000 * frames / frequency; bin <= 4000 * frames / frequency; ++bin) {
        double re = 0.0, im = 0.0;
        for (std::size_t i = 0, k = 0; i < frames; ++i, k = (k + bin) % frames) {
            re += windowed[i] * cosines[k];
            im -= windowed[i] * sines[k];
        }
        energy += re * re + im * im;
    }
    return energy;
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
        EXPECT_TRUE(mix.PlayThrough(playing, kLongestSoundMs));
        EXPECT_TRUE(mix.Pass(200));
        return mix.Measure(from, mix.Position());
    }

    // What one sound alone plays from its first sample on, interleaved.
    static std::vector<float> FromItsFirstSample(const fixtures::MixCapture& mix, const std::function<void()>& start,
                                                 const std::function<bool()>& playing) {
        EXPECT_TRUE(mix.Pass(100));
        const std::uint64_t from = mix.Position();
        start();
        EXPECT_TRUE(mix.PlayThrough(playing, kLongestSoundMs));
        EXPECT_TRUE(mix.Pass(200));
        std::vector<float> heard = mix.Samples(from, mix.Position());
        heard.erase(heard.begin(),
                    std::find_if(heard.begin(), heard.end(), [](float sample) { return sample != 0.0f; }));
        return heard;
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
    if (!fixtures::InChildProcess()) return fixtures::ListenInChild(fixtures::Pace::Fast);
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

    double softest = 0.0, loudest = -100.0;
    for (const std::string& text : EverySpokenText()) {
        SCOPED_TRACE(text);
        const std::uint64_t from = mix.Position();
        const Levels word = LevelsOf(
            mix, [&] { fw::Speak(text); }, fw::IsSpeaking);
        const double lufs = LufsOf(mix, from, mix.Position());
        EXPECT_NEAR(lufs, fw::levels::kSpeechLoudness, 1.5);
        softest = std::min(softest, lufs);
        loudest = std::max(loudest, lufs);
        EXPECT_LE(word.peak, kHighestPeak) << Dbfs(word.peak) << " dBFS";
        EXPECT_LE(Dbfs(chime.peak), Dbfs(word.peak) - kChimeUnderWordsDb);
        EXPECT_LE(Dbfs(chime.loudness), Dbfs(word.loudness) - kChimeUnderWordsDb)
            << "the chime's loudest 100 ms against the word's";
    }
    EXPECT_LE(loudest - softest, 3.0) << "from " << softest << " to " << loudest << " LUFS";
}

// A turned card's word starts with the chime, or a little after it. Over the word's first 100 ms,
// where the consonant that tells B from D or P lies, the word stands well clear of the chime in
// that consonant's band, wherever in the first 200 ms after the chime the word begins.
TEST_F(MixLevelsTest, TheChimeLeavesEveryFaceWordsFirstSoundClear) {
    if (!fixtures::InChildProcess()) return fixtures::ListenInChild(fixtures::Pace::Fast);
    ASSERT_TRUE(fw::audio::Open());
    const fixtures::MixCapture mix;
    const fw::Sound chimeSound = sndRegSuccess();
    const std::vector<float> chime = FromItsFirstSample(
        mix, [&] { chimeSound.Play(); }, [&] { return chimeSound.IsPlaying(); });
    const auto band = [&](const std::vector<float>& heard, int fromMs) {
        return ConsonantBandEnergy(heard, mix.Channels(), mix.Frequency(),
                                   static_cast<std::size_t>(mix.Frequency() * fromMs / 1000));
    };
    double loudestChime = 0.0;
    for (int delayMs = 0; delayMs <= 200; delayMs += 5) loudestChime = std::max(loudestChime, band(chime, delayMs));
    for (const deal::CardSet* set : deal::kCardSets) {
        for (const faces::Face& face : set->faces) {
            SCOPED_TRACE(face.word);
            const std::vector<float> word = FromItsFirstSample(
                mix, [&] { fw::Speak(face.word); }, fw::IsSpeaking);
            const double wordStart = band(word, 0);
            EXPECT_GE(10 * std::log10(wordStart / loudestChime), 10.0) << "dB over the chime, 1-4 kHz";
        }
    }
}

// A voice that starts or stops at full level clicks. Every word fades in and out instead: its first
// millisecond stays well under its first 10 ms, which still carry a plosive's burst, and its last
// millisecond is silence, some 40 dB under the word, however loud the sound the synthesiser
// stopped in. (Against its last 10 ms, a word that already ends near silence would be judged by
// the rounding of its last few samples.)
TEST_F(MixLevelsTest, EveryWordFadesInAndOut) {
    if (!fixtures::InChildProcess()) return fixtures::ListenInChild(fixtures::Pace::Fast);
    ASSERT_TRUE(fw::audio::Open());
    const fixtures::MixCapture mix;
    for (const std::string& text : EverySpokenText()) {
        SCOPED_TRACE(text);
        std::vector<float> heard = FromItsFirstSample(
            mix, [&] { fw::Speak(text); }, fw::IsSpeaking);
        heard.erase(std::find_if(heard.rbegin(), heard.rend(), [](float sample) { return sample != 0.0f; }).base(),
                    heard.end());
        const std::span<const float> word(heard);
        const auto samples = [&](int ms) {
            return std::min(word.size(), static_cast<std::size_t>(mix.Frequency() * ms / 1000) *
                                             static_cast<std::size_t>(mix.Channels()));
        };
        EXPECT_LE(RmsDbfs(word.first(samples(1))), RmsDbfs(word.first(samples(10))) - 12.0)
            << "dBFS, the first ms against the first 10 ms";
        EXPECT_LE(RmsDbfs(word.last(samples(1))), kSilenceDbfs) << "dBFS, the last ms";
    }
}

// Each tune in a child of its own, so the three play side by side.
class TuneLevelTest : public MixLevelsTest, public testing::WithParamInterface<const char*> {
protected:
    bool PlayTune() { return PlayMusicFile(GetParam(), movie_, bytes_); }

    mbs::Movie movie_;
    std::string bytes_;
};

TEST_P(TuneLevelTest, AWholeTuneAtTheGamesVolumeSoundsAtItsLevelUnderTheWords) {
    if (!fixtures::InChildProcess()) return fixtures::ListenInChild();
    ASSERT_TRUE(fw::audio::Open());
    const fixtures::MixCapture mix;
    const std::uint64_t from = mix.Position();
    const Levels tune = LevelsOf(
        mix, [&] { ASSERT_TRUE(PlayTune()); }, [&] { return movie_.IsPlaying(); });
    EXPECT_LE(tune.peak, fw::levels::kTunePeak * kRoom) << Dbfs(tune.peak) << " dBFS";
    const double lufs = LufsOf(mix, from, mix.Position());
    EXPECT_NEAR(lufs, fw::levels::kTuneLoudness, 0.5) << "LUFS";
}

// Stopped mid-phrase, as a screen change or the end of the run does, a tune fades out within a
// moment rather than dropping to silence in one step, which a speaker gives as a click. Measured
// in 5 ms steps, with silence counted as -80 dBFS, from 400 ms before the stop to the end.
void ExpectFadedOut(const std::vector<float>& heard, int frequency, int channels) {
    const auto step = static_cast<std::size_t>(frequency / 200 * channels);
    std::vector<double> levels;
    for (std::size_t start = 0; start + step <= heard.size(); start += step)
        levels.push_back(std::max(RmsDbfs(std::span(heard).subspan(start, step)), -80.0));
    const auto lastSound = std::find_if(levels.rbegin(), levels.rend(), [](double level) { return level > -80.0; });
    ASSERT_NE(lastSound, levels.rend()) << "the tune was heard";
    const auto sounding = static_cast<int>(levels.rend() - lastSound);
    const int stopStep = 80;
    EXPECT_GE((sounding - stopStep) * 5, 50) << "ms of fade after the stop";
    EXPECT_LE((sounding - stopStep) * 5, 150 + 50) << "ms of fade after the stop, with a buffer's slack";
    for (std::size_t i = 0; i + 1 < levels.size(); ++i)
        EXPECT_LE(levels[i] - levels[i + 1], 20.0) << "at " << (static_cast<int>(i) - stopStep) * 5 << " ms";
}

// The audio thread mixes at a busy machine's slow pace: the end of the run waits for the whole fade
// all the same.
TEST_P(TuneLevelTest, ATuneStoppedWhileItSoundsFadesOut) {
    if (!fixtures::InChildProcess()) return fixtures::ListenInChild(fixtures::Pace::Slow);
    ASSERT_TRUE(fw::audio::Open());
    const fixtures::MixCapture mix;
    for (const bool runEnds : {false, true}) {
        SCOPED_TRACE(runEnds ? "as the run ends" : "as its screen goes");
        ASSERT_TRUE(PlayTune());
        EXPECT_TRUE(mix.Pass(1500));
        const std::uint64_t stoppedAt = mix.Position();
        movie_.StopMBS();
        EXPECT_FALSE(movie_.IsPlaying());
        if (runEnds) {
            movie_ = mbs::Movie();
            fw::audio::Close();
        } else {
            EXPECT_TRUE(mix.Pass(1000));
        }
        ExpectFadedOut(mix.Samples(stoppedAt - mix.Frequency() * 4 / 10 * 2 * mix.Channels(), mix.Position()),
                       mix.Frequency(), mix.Channels());
    }
}

INSTANTIATE_TEST_SUITE_P(Tunes, TuneLevelTest,
                         testing::Values("sndOpening-Converted.mov", "sndSlow-Converted.mov", "sndFast-Converted.mov"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             const std::string file = info.param;
                             return file.substr(3, file.find('-') - 3);
                         });

// How the limiter acts while the test listens, seen on both sides of it: the test program stands
// in for SDL_mixer's registration of the mix's last stage, and exports it, so the sound module's
// limiter is registered behind this listener.
struct LimiterActs {
    std::atomic<bool> listening{false};
    std::atomic<int> loudestSum{0};  // of the channels as the mixer adds them, before the limiter
    std::atomic<int> soundingBuffers{0};
    std::atomic<int> bentBuffers{0};  // by more than rounding
    std::atomic<double> deepestGain{1.0};

    // On the audio thread, for each buffer: its loudest sample before the limiter and after it.
    void Note(int sum, int heard) {
        loudestSum = std::max(loudestSum.load(), sum);
        ++soundingBuffers;
        const double gain = heard / (sum * 128.0 / fw::levels::kMixHeadroomVolume);
        if (gain * kRoom >= 1.0) return;
        ++bentBuffers;
        deepestGain = std::min(deepestGain.load(), gain);
    }
};
LimiterActs limiterActs;

using PostMix = void (*)(void* state, std::uint8_t* stream, int length);
std::atomic<PostMix> limiter{nullptr};
std::atomic<void*> limiterState{nullptr};

int LoudestOf(const std::uint8_t* stream, int length) {
    const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
    int loudest = 0;
    for (int i = 0; i < length / 2; ++i) loudest = std::max(loudest, std::abs(int{samples[i]}));
    return loudest;
}

void ListenAroundTheLimiter(void*, std::uint8_t* stream, int length) {
    const int sum = limiterActs.listening ? LoudestOf(stream, length) : 0;
    if (const PostMix next = limiter) next(limiterState, stream, length);
    if (sum > 0) limiterActs.Note(sum, LoudestOf(stream, length));
}

}  // namespace

extern "C" void Mix_SetPostMix(PostMix mix, void* state) {
    static const auto registration = reinterpret_cast<void (*)(PostMix, void*)>(
        dlsym(dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD), "Mix_SetPostMix"));
    limiterState = state;
    limiter = mix;
    registration(mix != nullptr ? ListenAroundTheLimiter : nullptr, nullptr);
}

namespace {

// A word, the hen, the chime and a tune all at once: their peaks add up to more than full scale.
// The mixer adds them with room enough that their sum reaches the limiter unclipped, the limiter
// bends only the moments where they come together, no deeper than their planned peaks need, and
// nothing heard goes over the ceiling.
TEST_F(MixLevelsTest, EverythingAtOnceStaysUnderTheCeiling) {
    if (!fixtures::InChildProcess()) return fixtures::ListenInChild();
    ASSERT_TRUE(fw::audio::Open());
    const fixtures::MixCapture mix;
    mbs::Movie movie;
    std::string bytes;
    ASSERT_TRUE(PlayMusicFile("sndFast-Converted.mov", movie, bytes));
    EXPECT_TRUE(mix.Pass(500));
    const std::uint64_t from = mix.Position();
    limiterActs.listening = true;
    for (const std::string& text : EverySpokenText()) {
        fw::Speak(text);
        sndChicken().Play();
        sndRegSuccess().Play();
        EXPECT_TRUE(ui::WaitUntil(Silent));
    }
    limiterActs.listening = false;
    using namespace fw::levels;
    const double plannedPeaks = kCeiling + kHenPeak + kChimePeak + kTunePeak;
    const double sum = limiterActs.loudestSum / 32768.0;
    EXPECT_LE(sum, plannedPeaks * kMixHeadroomVolume / 128.0 * kRoom) << "before the limiter: " << Dbfs(sum) << " dBFS";
    EXPECT_GE(limiterActs.deepestGain, kCeiling / plannedPeaks) << "the limiter's deepest bend";
    ASSERT_GT(limiterActs.soundingBuffers, 0);
    EXPECT_LE(limiterActs.bentBuffers * 20, limiterActs.soundingBuffers)
        << limiterActs.bentBuffers << " of " << limiterActs.soundingBuffers << " buffers bent";
    const Levels all = mix.Measure(from, mix.Position());
    EXPECT_EQ(all.fullScaleSamples, 0u);
    EXPECT_LE(all.peak, kHighestPeak) << Dbfs(all.peak) << " dBFS";
}

// The game as a child plays it with music and sounds on, from the title screen's choices through
// every pair, each missed once first, to the play-again sign, in real time as the tunes stream.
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
