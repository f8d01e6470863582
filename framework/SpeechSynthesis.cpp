#include "framework/SpeechSynthesis.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include "framework/Warning.h"

namespace fw::speech {
namespace {

int CollectSamples(short* samples, int count, espeak_EVENT* events) {
    auto* pcm = static_cast<Pcm*>(events->user_data);
    if (samples != nullptr && count > 0) {
        pcm->samples.insert(pcm->samples.end(), samples, samples + count);
    }
    return 0;
}

// The synthesiser's sample rate, or 0 when it could not start. Started step by step rather than
// with espeak_Initialize, which prints its own error lines when its voice data is missing.
int StartSynthesiser() {
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    espeak_ng_ClearErrorContext(&context);
    if (status != ENS_OK) {
        char reason[256];
        espeak_ng_GetStatusCodeMessage(status, reason, sizeof reason);
        Warn("speech synthesiser", std::string("could not start (") + reason + "); speech stays silent");
        return 0;
    }
    espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    espeak_SetSynthCallback(CollectSamples);
    if (espeak_SetVoiceByName("en") != EE_OK) {
        Warn("speech voice", "the English voice is missing; speaking with the default voice");
    }
    return espeak_ng_GetSampleRate();
}

int SynthesiserSampleRate() {
    static const int sampleRate = StartSynthesiser();
    return sampleRate;
}

}  // namespace

Pcm Synthesise(const std::string& text) {
    Pcm pcm;
    const int sampleRate = SynthesiserSampleRate();
    if (sampleRate == 0 || text.empty()) {
        return pcm;
    }
    pcm.sampleRate = sampleRate;
    const espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, &pcm);
    if (result != EE_OK) {
        Warn("speech: \"" + text + "\"", "could not be spoken");
        pcm.samples.clear();
    }
    return pcm;
}

}  // namespace fw::speech
