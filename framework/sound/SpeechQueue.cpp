// Speech plays on a mixer channel of its own; utterances wait in a queue and the next one starts
// when the channel falls silent. The mixer's own finished-callback runs on the audio thread where
// no Mix_* call is allowed, so the framework moves the queue on from the event loop. Words are
// synthesised on a thread of the queue's own, so the click that says one is answered at once.
#include "framework/sound/SpeechQueue.h"

#include "framework/MixLevels.h"
#include "framework/Warning.h"
#include "framework/sound/Mixer.h"
#include "framework/sound/MixerFormat.h"
#include "framework/sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace fw::speech_queue {
namespace {

struct Utterance {
    std::vector<std::int16_t> pcm;
    Mix_Chunk chunk{};
};

struct SpeechQueue {
    std::mutex lock;
    std::condition_variable textArrived;
    int channel = -1;
    std::unique_ptr<Utterance> current;
    std::deque<std::unique_ptr<Utterance>> waiting;
    std::deque<std::string> toSynthesise;
    bool synthesising = false;
    unsigned interruptions = 0;  // an utterance synthesised across an interruption is dropped
    bool stopping = false;
    std::thread synthesiser;
};

// Never destroyed: the audio thread may still be playing the current utterance during exit.
SpeechQueue& Queue() {
    static SpeechQueue* queue = new SpeechQueue;
    return *queue;
}

// Every utterance peaks at the level of speech in the mix, however loud the synthesiser made it;
// scaled after the change of rate, whose peaks may lie between the synthesiser's samples.
void ScaleToSpeechLevel(std::vector<std::int16_t>& pcm) {
    int loudest = 0;
    for (const std::int16_t sample : pcm) loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    if (loudest == 0) return;
    const double gain = levels::kSpeechPeak * INT16_MAX / loudest;
    for (std::int16_t& sample : pcm) sample = static_cast<std::int16_t>(std::lround(sample * gain));
}

std::unique_ptr<Utterance> Prepare(const std::string& text) {
    const speech::Pcm spoken = voice::Synthesise(text);
    if (spoken.samples.empty()) {
        return nullptr;
    }
    auto utterance = std::make_unique<Utterance>();
    std::string error;
    utterance->pcm = mixer::ToMixerFormat({AUDIO_S16SYS, 1, spoken.sampleRate}, spoken.samples.data(),
                                          spoken.samples.size() * sizeof(std::int16_t), error);
    if (!error.empty()) {
        Warn("speech output", "cannot be converted for the mixer: " + error);
        return nullptr;
    }
    if (utterance->pcm.empty()) {
        return nullptr;
    }
    ScaleToSpeechLevel(utterance->pcm);
    utterance->chunk = mixer::ChunkOf(utterance->pcm);
    return utterance;
}

bool ChannelBusy(const SpeechQueue& queue) { return queue.channel >= 0 && mixer::Playing(queue.channel); }

bool AnyPending(const SpeechQueue& queue) {
    return !queue.waiting.empty() || !queue.toSynthesise.empty() || queue.synthesising;
}

// Answers whether utterances still wait their turn, or are still being synthesised.
bool StartNextIfIdle(SpeechQueue& queue) {
    if (!ChannelBusy(queue) && !queue.waiting.empty()) {
        queue.current = std::move(queue.waiting.front());
        queue.waiting.pop_front();
        mixer::Play(queue.channel, queue.current->chunk);
    } else if (!ChannelBusy(queue)) {
        queue.current.reset();
    }
    return AnyPending(queue);
}

void Interrupt(SpeechQueue& queue) {
    mixer::Halt(queue.channel);
    queue.waiting.clear();
    queue.toSynthesise.clear();
    queue.current.reset();
    ++queue.interruptions;
}

void SynthesiseWhatArrives() {
    SpeechQueue& queue = Queue();
    std::unique_lock<std::mutex> guard(queue.lock);
    for (;;) {
        queue.textArrived.wait(guard, [&] { return queue.stopping || !queue.toSynthesise.empty(); });
        if (queue.stopping) return;
        const std::string text = std::move(queue.toSynthesise.front());
        queue.toSynthesise.pop_front();
        const unsigned interruptions = queue.interruptions;
        queue.synthesising = true;
        guard.unlock();
        std::unique_ptr<Utterance> utterance = Prepare(text);
        guard.lock();
        queue.synthesising = false;
        if (utterance && interruptions == queue.interruptions) queue.waiting.push_back(std::move(utterance));
        StartNextIfIdle(queue);
    }
}

}  // namespace

bool Speak(const std::string& text, bool interrupt) {
    SpeechQueue& queue = Queue();
    const std::lock_guard<std::mutex> guard(queue.lock);
    if (queue.channel < 0) {
        queue.channel = mixer::ReserveChannel();
    }
    if (interrupt) {
        Interrupt(queue);
    }
    if (text.empty() || queue.channel < 0 || !voice::Start()) {
        return StartNextIfIdle(queue);
    }
    if (!queue.synthesiser.joinable()) {
        queue.stopping = false;
        queue.synthesiser = std::thread(SynthesiseWhatArrives);
    }
    queue.toSynthesise.push_back(text);
    queue.textArrived.notify_one();
    return true;
}

bool MoveOn() {
    SpeechQueue& queue = Queue();
    const std::lock_guard<std::mutex> guard(queue.lock);
    return StartNextIfIdle(queue);
}

bool IsSpeaking() {
    SpeechQueue& queue = Queue();
    const std::lock_guard<std::mutex> guard(queue.lock);
    StartNextIfIdle(queue);
    return ChannelBusy(queue) || AnyPending(queue);
}

void Stop() {
    SpeechQueue& queue = Queue();
    std::unique_lock<std::mutex> guard(queue.lock);
    Interrupt(queue);
    queue.stopping = true;
    queue.textArrived.notify_one();
    std::thread synthesiser = std::move(queue.synthesiser);
    guard.unlock();
    if (synthesiser.joinable()) synthesiser.join();
    guard.lock();
    mixer::ReleaseChannel(queue.channel);
    queue.channel = -1;
}

}  // namespace fw::speech_queue
