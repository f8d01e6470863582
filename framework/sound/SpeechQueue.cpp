// Speech plays on a mixer channel of its own; utterances wait in a queue and the next one starts
// when the channel falls silent. The mixer's own finished-callback runs on the audio thread where
// no Mix_* call is allowed, so the framework moves the queue on from the event loop.
#include "framework/sound/SpeechQueue.h"

#include "framework/MixLevels.h"
#include "framework/Warning.h"
#include "framework/sound/Mixer.h"
#include "framework/sound/MixerFormat.h"
#include "framework/sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>

namespace fw::speech_queue {
namespace {

struct Utterance {
    std::vector<std::int16_t> pcm;
    Mix_Chunk chunk{};
};

struct SpeechQueue {
    std::mutex lock;
    int channel = -1;
    std::unique_ptr<Utterance> current;
    std::deque<std::unique_ptr<Utterance>> waiting;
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

bool StartNextIfIdle(SpeechQueue& queue) {
    if (ChannelBusy(queue)) {
        return !queue.waiting.empty();
    }
    queue.current.reset();
    if (queue.waiting.empty()) {
        return false;
    }
    queue.current = std::move(queue.waiting.front());
    queue.waiting.pop_front();
    mixer::Play(queue.channel, queue.current->chunk);
    return !queue.waiting.empty();
}

void Interrupt(SpeechQueue& queue) {
    mixer::Halt(queue.channel);
    queue.waiting.clear();
    queue.current.reset();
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
    std::unique_ptr<Utterance> utterance = Prepare(text);
    if (!utterance || queue.channel < 0) {
        return !queue.waiting.empty();
    }
    queue.waiting.push_back(std::move(utterance));
    return StartNextIfIdle(queue);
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
    return ChannelBusy(queue);
}

}  // namespace fw::speech_queue
