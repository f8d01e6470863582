// Speech as the program sees it: the queue lives in the sound module, and the event loop moves it
// on while utterances wait, since the mixer tells no one when one ends.
#include "framework/audio/Sound.h"
#include "framework/audio/SoundModuleLoader.h"
#include "framework/audio/SpeechSynthesis.h"
#include "framework/run/RuntimeInternal.h"
#include "framework/run/Seams.h"

#include <QCoreApplication>
#include <QTimer>

namespace fw {
namespace {

constexpr int kPollMs = 10;
bool pollScheduled = false;

const sound_module::Api* Speech() {
    const sound_module::Api* api = sound_module::Loaded();
    return api != nullptr && api->start() ? api : nullptr;
}

void MoveOnWhileWaiting(bool waiting) {
    QCoreApplication* app = QCoreApplication::instance();
    if (pollScheduled || !waiting || app == nullptr) {
        return;
    }
    pollScheduled = true;
    QTimer::singleShot(kPollMs, app, [] {
        pollScheduled = false;
        if (const sound_module::Api* api = sound_module::IfLoaded()) MoveOnWhileWaiting(api->moveSpeechOn());
    });
}

}  // namespace

void Speak(const std::string& text, bool interrupt) {
    if (const auto& intercept = seams::SpeechInterceptor()) {
        intercept(text);
        return;
    }
    if (const sound_module::Api* api = Speech()) MoveOnWhileWaiting(api->speak(text, interrupt));
}

void DropWaitingSpeech() {
    if (const sound_module::Api* api = sound_module::IfLoaded()) api->dropWaitingSpeech();
}

bool IsSpeaking() {
    const sound_module::Api* api = Speech();
    return api != nullptr && api->isSpeaking();
}

speech::Pcm speech::Synthesise(const std::string& text) {
    const sound_module::Api* api = Speech();
    return api != nullptr ? api->synthesise(text) : Pcm{};
}

std::string speech::Phonemes(const std::string& text) {
    const sound_module::Api* api = Speech();
    return api != nullptr ? api->phonemes(text) : std::string();
}

}  // namespace fw
