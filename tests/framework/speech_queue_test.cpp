// The speech queue as a child's clicks drive it: the word being spoken is never cut, and at most
// one waits behind it. A stand-in synthesiser gives each text a sound of a length of its own, so
// what the mixer plays tells which text is heard. The mixer opens once per process, so the test
// runs in a child.
#include "framework/sound/Mixer.h"
#include "framework/sound/SpeechQueue.h"
#include "support/child_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kSampleRate = 22050;

const std::map<std::string, int> kLengthMs{
    {"ant", 600}, {"bee", 260}, {"cow", 290}, {"dog", 320}, {"It's a match!", 450}, {"easy", 350}, {"hard", 380},
};

fw::speech::Pcm StandIn(const std::string& text) {
    const auto frames = static_cast<std::size_t>(kLengthMs.at(text) * kSampleRate / 1000);
    fw::speech::Pcm pcm{std::vector<std::int16_t>(frames), kSampleRate};
    for (std::size_t i = 0; i < frames; ++i)
        pcm.samples[i] = static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * 440 * i / kSampleRate));
    return pcm;
}

// The text whose sound the mixer plays now, by its length; empty when it plays none.
std::string Heard() {
    for (const int ms : fw::mixer::MixingLengthsMs())
        for (const auto& [text, lengthMs] : kLengthMs)
            if (std::abs(ms - lengthMs) <= 5) return text;
    return {};
}

// Every text heard from now until the queue falls silent, in order, moving it on as the framework
// does.
std::vector<std::string> HeardUntilSilent() {
    std::vector<std::string> heard;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < giveUp) {
        const bool waiting = fw::speech_queue::MoveOn();
        const std::string now = Heard();
        if (!now.empty() && (heard.empty() || heard.back() != now)) heard.push_back(now);
        if (now.empty() && !waiting && !fw::speech_queue::IsSpeaking()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return heard;
}

void WaitUntilHeard(const std::string& text) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Heard() != text && std::chrono::steady_clock::now() < giveUp) {
        fw::speech_queue::MoveOn();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

enum class Then { Say, Interrupt, CloseWindow };

struct Step {
    Then then;
    const char* text = "";
};

struct Case {
    const char* name;
    std::vector<Step> steps;  // while "ant" is being said
    std::vector<std::string> heardNext;
};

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
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        fw::speech_queue::Speak("ant", false);
        WaitUntilHeard("ant");
        for (const Step& step : test.steps) {
            if (step.then == Then::CloseWindow)
                fw::speech_queue::DropWaiting();
            else
                fw::speech_queue::Speak(step.text, step.then == Then::Interrupt);
        }
        std::vector<std::string> expected = test.heardNext;
        const bool interrupted = test.steps.back().then == Then::Interrupt;
        if (!interrupted) expected.insert(expected.begin(), "ant");
        std::vector<std::string> heard = HeardUntilSilent();
        if (interrupted && !heard.empty() && heard.front() == "ant") heard.erase(heard.begin());  // cut off
        EXPECT_EQ(heard, expected);
    }
    fw::speech_queue::Stop();
    fw::mixer::Stop();
}

}  // namespace
