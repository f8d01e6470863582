// The speech queue as a child's clicks drive it: the word being spoken is never cut, and at most
// one waits behind it. A stand-in synthesiser gives each text a sound of a length of its own, so
// what the mixer plays tells which text is said. The mixer opens once per process, so the test
// runs in a child.
#include "framework/audio/module/Mixer.h"
#include "framework/audio/module/SpeechQueue.h"
#include "support/child_process.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <numbers>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kSampleRate = 22050;
constexpr auto kGiveUp = std::chrono::seconds(20);

const std::map<std::string, int> kLengthMs{
    {"ant", 600}, {"bee", 260}, {"cow", 290}, {"dog", 320}, {"It's a match!", 450}, {"easy", 350}, {"hard", 380},
};

// The stand-in synthesiser takes as long as the test wants over the next word it is set to hold,
// so the test acts while the queue's thread is making that word.
std::atomic<bool> holdNextWord{false};
std::atomic<bool> holding{false};
std::atomic<bool> letGo{false};
std::atomic<int> wordsMade{0};

fw::speech::Pcm StandIn(const std::string& text) {
    if (holdNextWord.exchange(false)) {
        holding = true;
        const auto giveUp = std::chrono::steady_clock::now() + kGiveUp;
        while (!letGo && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        holding = false;
    }
    const auto frames = static_cast<std::size_t>(kLengthMs.at(text) * kSampleRate / 1000);
    fw::speech::Pcm pcm{std::vector<std::int16_t>(frames), kSampleRate};
    for (std::size_t i = 0; i < frames; ++i)
        pcm.samples[i] = static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * 440 * i / kSampleRate));
    ++wordsMade;
    return pcm;
}

bool WaitFor(const std::function<bool()>& condition) {
    const auto giveUp = std::chrono::steady_clock::now() + kGiveUp;
    while (!condition() && std::chrono::steady_clock::now() < giveUp) {
        fw::speech_queue::MoveOn();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return condition();
}

// The text a sound of that length says; empty when none does.
std::string TextOf(int lengthMs) {
    for (const auto& [text, ms] : kLengthMs)
        if (std::abs(lengthMs - ms) <= 5) return text;
    return {};
}

// The text whose sound the mixer plays now; empty when it plays none.
std::string Heard() {
    const std::vector<int> lengths = fw::mixer::MixingLengthsMs();
    return lengths.empty() ? std::string() : TextOf(lengths.front());
}

// Every sound the mixer has started, by its length, which the test program's stand-in for
// SDL_mixer's channel start notes as the mixer, linked into the test program, calls it: a word too
// short for a test held up on a busy machine to see it play is still known to have been said.
std::mutex startsLock;
std::vector<Uint32> startedBytes;

std::vector<std::string> SaidSince(std::size_t start) {
    const fw::audio::Format format = fw::mixer::OutputFormat();
    const std::lock_guard<std::mutex> guard(startsLock);
    std::vector<std::string> said;
    for (std::size_t i = start; i < startedBytes.size(); ++i)
        said.push_back(TextOf(format.DurationMs(startedBytes[i])));
    return said;
}

std::size_t StartsSoFar() {
    const std::lock_guard<std::mutex> guard(startsLock);
    return startedBytes.size();
}

}  // namespace

// Called with the mixer's lock held: it asks the mixer nothing.
extern "C" int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    {
        const std::lock_guard<std::mutex> guard(startsLock);
        startedBytes.push_back(chunk->alen);
    }
    return Mix_PlayChannelTimed(channel, chunk, loops, -1);
}

namespace {

// Moves the queue on as the framework does until it falls silent. A word held in the synthesiser
// is let go once "ant" is no longer heard.
void WaitUntilSilent() {
    const auto giveUp = std::chrono::steady_clock::now() + kGiveUp;
    while (std::chrono::steady_clock::now() < giveUp) {
        const bool waiting = fw::speech_queue::MoveOn();
        const std::string now = Heard();
        if (now != "ant") letGo = true;
        if (now.empty() && !waiting && !fw::speech_queue::IsSpeaking()) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ADD_FAILURE() << "the queue never fell silent";
}

enum class Then { Say, Interrupt, CloseWindow };

struct Step {
    Then then;
    const char* text = "";
};

struct Case {
    const char* name;
    std::vector<Step> steps;  // while "ant" is being said; the first says a word
    std::vector<std::string> saidNext;
};

// When the steps after the first act on the word it said.
enum class FirstWord { Made, BeingMade };

void Act(const Step& step) {
    if (step.then == Then::CloseWindow)
        fw::speech_queue::DropWaiting();
    else
        fw::speech_queue::Speak(step.text, step.then == Then::Interrupt);
}

// What is said after "ant", which the steps act on while it is said; nullopt when "ant" had ended
// before they were done, the test held up meanwhile, so that nothing can be told from it.
std::optional<std::vector<std::string>> SaidAfterTheSteps(const Case& test, FirstWord firstWord) {
    fw::speech_queue::Speak("ant", false);
    const bool heardAnt = WaitFor([] { return Heard() == "ant"; });
    const std::size_t startsBefore = StartsSoFar();
    letGo = false;
    holdNextWord = firstWord == FirstWord::BeingMade;
    const int made = wordsMade;
    Act(test.steps.front());
    EXPECT_TRUE(WaitFor([&] { return firstWord == FirstWord::Made ? wordsMade > made : holding.load(); }));
    bool antWentOn = heardAnt;
    for (auto step = test.steps.begin() + 1; step != test.steps.end(); ++step) {
        const bool interrupts = step->then == Then::Interrupt;
        if (interrupts) antWentOn = antWentOn && Heard() == "ant";
        Act(*step);
        EXPECT_FALSE(interrupts && Heard() == "ant") << "the word interrupted went on";
    }
    if (test.steps.back().then != Then::Interrupt) antWentOn = antWentOn && Heard() == "ant";  // never cut
    WaitUntilSilent();
    if (!antWentOn) return std::nullopt;
    return SaidSince(startsBefore);
}

// A word replaced, or whose screen has gone, is never heard: whether it already waits its turn or
// the synthesiser is still making it as the next card turns, the board closes or speech is
// interrupted.
TEST(SpeechQueueTest, AWordBeingSaidIsNeverCutAndOnlyTheNewestWaits) {
    if (!fixtures::InChildProcess()) {
        const fixtures::ChildResult child = fixtures::RerunCurrentTestInChild({});
        EXPECT_EQ(child.exitCode, 0) << child.standardOutput << child.standardError;
        return;
    }
    ASSERT_TRUE(fw::mixer::Start());
    fw::speech_queue::UseSynthesiser(StandIn);
    const std::vector<Case> cases{
        {"a new card while a word plays", {{Then::Say, "bee"}}, {"bee"}},
        {"several quick cards", {{Then::Say, "bee"}, {Then::Say, "cow"}, {Then::Say, "dog"}}, {"dog"}},
        {"a match phrase, then a card", {{Then::Say, "It's a match!"}, {Then::Say, "cow"}}, {"cow"}},
        {"a card, then a match phrase", {{Then::Say, "cow"}, {Then::Say, "It's a match!"}}, {"It's a match!"}},
        {"a board closed with a word waiting", {{Then::Say, "bee"}, {Then::CloseWindow}}, {}},
        {"a title choice after the board closed",
         {{Then::Say, "bee"}, {Then::CloseWindow}, {Then::Say, "easy"}},
         {"easy"}},
        {"an interruption", {{Then::Say, "bee"}, {Then::Interrupt, "hard"}}, {"hard"}},
        {"an interruption with nothing new", {{Then::Say, "bee"}, {Then::Interrupt}}, {}},
    };
    constexpr int kTries = 10;  // a busy machine may hold the test up past the end of "ant"
    for (const FirstWord firstWord : {FirstWord::Made, FirstWord::BeingMade}) {
        for (const Case& test : cases) {
            SCOPED_TRACE(testing::Message() << test.name << (firstWord == FirstWord::Made ? "" : ", still being made"));
            std::optional<std::vector<std::string>> said;
            for (int attempt = 0; attempt < kTries && !said; ++attempt) said = SaidAfterTheSteps(test, firstWord);
            ASSERT_TRUE(said) << "\"ant\" ended before the steps were done, " << kTries << " times";
            EXPECT_EQ(*said, test.saidNext);
        }
    }
    fw::speech_queue::Stop();
    fw::mixer::Stop();
}

}  // namespace
