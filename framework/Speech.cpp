// Speech plays on a mixer channel of its own; utterances wait in a queue and the next one starts
// when the channel falls silent. The mixer's own finished-callback runs on the audio thread where
// no Mix_* call is allowed, so the queue is polled from the event loop and from IsSpeaking.
#include "framework/AudioDevice.h"
#include "framework/MixLevels.h"
#include "framework/Seams.h"
#include "framework/Sound.h"
#include "framework/SpeechSynthesis.h"
#include "framework/Warning.h"

#include <QCoreApplication>
#include <QTimer>
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <vector>

namespace fw {
namespace {

constexpr int kPollMs = 10;

// PCM in the mixer's format, which is 16-bit (the device opens so and the mixer keeps it), and the
// chunk that plays it; the chunk does not own the samples.
struct Utterance {
    std::vector<std::int16_t> pcm;
    Mix_Chunk chunk{};
};

struct SpeechQueue {
    int channel = -1;
    std::unique_ptr<Utterance> current;
    std::deque<std::unique_ptr<Utterance>> waiting;
    bool pollScheduled = false;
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

std::vector<std::int16_t> ToMixerFormat(const speech::Pcm& pcm) {
    const audio::Format out = audio::OutputFormat();
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, pcm.sampleRate, out.sdlFormat,
                          static_cast<Uint8>(out.channels), out.frequency) < 0) {
        Warn("speech output", std::string("cannot be converted for the mixer: ") + SDL_GetError());
        return {};
    }
    cvt.len = static_cast<int>(pcm.samples.size() * sizeof(std::int16_t));
    std::vector<std::int16_t> buffer(pcm.samples.size() * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(buffer.data(), pcm.samples.data(), static_cast<std::size_t>(cvt.len));
    cvt.buf = reinterpret_cast<Uint8*>(buffer.data());
    if (SDL_ConvertAudio(&cvt) != 0) {
        Warn("speech output", std::string("conversion for the mixer failed: ") + SDL_GetError());
        return {};
    }
    buffer.resize(static_cast<std::size_t>(cvt.len_cvt) / sizeof(std::int16_t));
    return buffer;
}

std::unique_ptr<Utterance> Prepare(const std::string& text) {
    const speech::Pcm spoken = speech::Synthesise(text);
    if (spoken.samples.empty()) {
        return nullptr;
    }
    auto utterance = std::make_unique<Utterance>();
    utterance->pcm = ToMixerFormat(spoken);
    if (utterance->pcm.empty()) {
        return nullptr;
    }
    ScaleToSpeechLevel(utterance->pcm);
    utterance->chunk.abuf = reinterpret_cast<Uint8*>(utterance->pcm.data());
    utterance->chunk.alen = static_cast<Uint32>(utterance->pcm.size() * sizeof(std::int16_t));
    utterance->chunk.volume = MIX_MAX_VOLUME;
    return utterance;
}

bool ChannelBusy(const SpeechQueue& queue) { return queue.channel >= 0 && Mix_Playing(queue.channel) != 0; }

void StartNextIfIdle() {
    SpeechQueue& queue = Queue();
    if (ChannelBusy(queue)) {
        return;
    }
    queue.current.reset();
    if (queue.waiting.empty()) {
        return;
    }
    queue.current = std::move(queue.waiting.front());
    queue.waiting.pop_front();
    Mix_PlayChannel(queue.channel, &queue.current->chunk, 0);
}

void SchedulePoll() {
    SpeechQueue& queue = Queue();
    QCoreApplication* app = QCoreApplication::instance();
    if (queue.pollScheduled || queue.waiting.empty() || app == nullptr) {
        return;
    }
    queue.pollScheduled = true;
    QTimer::singleShot(kPollMs, app, [] {
        Queue().pollScheduled = false;
        StartNextIfIdle();
        SchedulePoll();
    });
}

void Interrupt(SpeechQueue& queue) {
    if (queue.channel >= 0) {
        Mix_HaltChannel(queue.channel);
    }
    queue.waiting.clear();
    queue.current.reset();
}

}  // namespace

void Speak(const std::string& text, bool interrupt) {
    if (const auto& intercept = seams::SpeechInterceptor()) {
        intercept(text);
        return;
    }
    SpeechQueue& queue = Queue();
    if (!audio::Open()) {
        return;
    }
    if (queue.channel < 0) {
        queue.channel = audio::ReserveChannel();
    }
    if (interrupt) {
        Interrupt(queue);
    }
    std::unique_ptr<Utterance> utterance = Prepare(text);
    if (!utterance || queue.channel < 0) {
        return;
    }
    queue.waiting.push_back(std::move(utterance));
    StartNextIfIdle();
    SchedulePoll();
}

bool IsSpeaking() {
    StartNextIfIdle();
    return ChannelBusy(Queue());
}

}  // namespace fw
