// The sound module's entry: the table of what it does for the framework, and the program's warning
// line, which the module says through the program so that each is said once per run.
#include "framework/audio/SoundModule.h"
#include "framework/audio/module/Mixer.h"
#include "framework/audio/module/SpeechQueue.h"
#include "framework/audio/module/Synthesiser.h"
#include "framework/audio/module/WavSound.h"
#include "framework/run/Warning.h"

#include <SDL.h>

namespace fw {
namespace {

const sound_module::Host* host = nullptr;

bool Start() {
    if (mixer::Started()) return true;
    SDL_SetHint(SDL_HINT_APP_NAME, host->applicationName.c_str());
    const bool started = mixer::Start();
    voice::Start();  // now rather than at the first word, which would come late
    return started;
}

void Close() {
    speech_queue::Stop();
    mixer::Stop();
}

const sound_module::Api kApi = {
    .stamp = sound_module::StampOf<sound_module::Api>(),
    .start = Start,
    .close = Close,
    .outputFormat = mixer::OutputFormat,
    .channelsMixing = mixer::MixingCount,
    .mixingLengthsMs = mixer::MixingLengthsMs,
    .keepDeviceAwake = mixer::KeepAwake,
    .soundFromWav = mixer::SoundFromWav,
    .speak = speech_queue::Speak,
    .moveSpeechOn = speech_queue::MoveOn,
    .dropWaitingSpeech = speech_queue::DropWaiting,
    .isSpeaking = speech_queue::IsSpeaking,
    .synthesise = voice::Synthesise,
    .phonemes = voice::Phonemes,
};

}  // namespace

void Warn(const std::string& subject, const std::string& reason) { host->warn(subject, reason); }

}  // namespace fw

extern "C" __attribute__((visibility("default"))) const fw::sound_module::Api* matchgame_sound_module(
    const fw::sound_module::Host* host) {
    fw::host = host;
    return &fw::kApi;
}
