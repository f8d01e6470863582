// Speech plays on a mixer channel of its own; the word waiting starts when the channel falls silent.
// The mixer's own finished-callback runs on the audio thread where no Mix_* call is allowed, so the
// framework moves the queue on from the event loop. Words are synthesised on a thread of the
// queue's own, so the click that says one is answered at once.
#include "framework/audio/module/SpeechQueue.h"

#include "framework/audio/MixLevels.h"
#include "framework/audio/dsp/Loudness.h"
#include "framework/audio/module/Mixer.h"
#include "framework/audio/module/MixerFormat.h"
#include "framework/audio/module/Synthesiser.h"
#include "framework/run/Warning.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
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
    std::unique_ptr<Utterance> waiting;
    std::optional<std::string> toSynthesise;
    bool synthesising = false;
    unsigned asked = 0;  // counts what replaced the waiting word: one made for an older text is dropped
    bool stopping = false;
    std::thread synthesiser;
    Synthesiser synthesise = voice::Synthesise;
};

// Never destroyed: the audio thread may still be playing the current utterance during exit.
SpeechQueue& Queue() {
    static SpeechQueue* queue = new SpeechQueue;
    return *queue;
}

// Every utterance sounds as loud as every other, however loud the synthesiser made it: measured as
// heard, after the change to the mixer's format, whose peaks may lie between the synthesiser's
// samples.
void ScaleToSpeechLevel(std::vector<std::int16_t>& pcm) {
    const audio::Format format = mixer::OutputFormat();
    std::vector<float> heard(pcm.size());
    std::transform(pcm.begin(), pcm.end(), heard.begin(), [](std::int16_t sample) { return sample / 32768.0f; });
    const double gain =
        loudness::GainTo(levels::kSpeechLoudness, levels::kCeiling,
                         loudness::Lufs(heard, format.channels, format.frequency), loudness::Peak(heard));
    for (std::int16_t& sample : pcm) sample = static_cast<std::int16_t>(std::lround(sample * gain));
}

std::unique_ptr<Utterance> Prepare(Synthesiser synthesise, const std::string& text) {
    const speech::Pcm spoken = synthesise(text);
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

bool AnyPending(const SpeechQueue& queue) { return queue.waiting || queue.toSynthesise || queue.synthesising; }

// Answers whether an utterance still waits its turn, or is still being synthesised.
bool StartNextIfIdle(SpeechQueue& queue) {
    if (!ChannelBusy(queue) && queue.waiting) {
        queue.current = std::move(queue.waiting);
        mixer::Play(queue.channel, queue.current->chunk);
    } else if (!ChannelBusy(queue)) {
        queue.current.reset();
    }
    return AnyPending(queue);
}

void DropWaiting(SpeechQueue& queue) {
    queue.waiting.reset();
    queue.toSynthesise.reset();
    ++queue.asked;
}

void Interrupt(SpeechQueue& queue) {
    mixer::Halt(queue.channel);
    queue.current.reset();
    DropWaiting(queue);
}

void SynthesiseWhatArrives() {
    SpeechQueue& queue = Queue();
    std::unique_lock<std::mutex> guard(queue.lock);
    for (;;) {
        queue.textArrived.wait(guard, [&] { return queue.stopping || queue.toSynthesise; });
        if (queue.stopping) return;
        const std::string text = std::move(*queue.toSynthesise);
        queue.toSynthesise.reset();
        const unsigned asked = queue.asked;
        const Synthesiser synthesise = queue.synthesise;
        queue.synthesising = true;
        guard.unlock();
        std::unique_ptr<Utterance> utterance = Prepare(synthesise, text);
        guard.lock();
        queue.synthesising = false;
        if (utterance && asked == queue.asked) queue.waiting = std::move(utterance);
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
    DropWaiting(queue);
    queue.toSynthesise = text;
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

void DropWaiting() {
    SpeechQueue& queue = Queue();
    const std::lock_guard<std::mutex> guard(queue.lock);
    DropWaiting(queue);
}

void UseSynthesiser(Synthesiser synthesise) {
    SpeechQueue& queue = Queue();
    const std::lock_guard<std::mutex> guard(queue.lock);
    queue.synthesise = synthesise;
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
