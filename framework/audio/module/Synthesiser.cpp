#include "framework/audio/module/Synthesiser.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include "framework/run/Warning.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <numbers>
#include <ranges>
#include <string_view>
#include <utility>
#include <vector>

namespace fw::voice {
namespace {

// American English, since the words are ("ladybug", Z as "zee"), in a woman's voice; slower and
// higher than the adult default (175 words a minute, pitch 50 of 100), with a livelier tune, so a
// four-year-old follows it. Of the stock voices in a woman's register, a speech recogniser told the
// game's words apart best in this one, at these settings.
constexpr char kLanguage[] = "en-us";
constexpr char kVariant[] = "f2";
constexpr int kWordsPerMinute = 126;
constexpr int kPitch = 70;
constexpr int kPitchRange = 70;

// Texts the synthesiser reads otherwise than meant, and what it must read instead: on its own
// ",ay" is "aye", the sound of the letter I, where the letter A is meant. ",are", ",you" and ",el"
// are read as words, whose pitch rises where a letter's name falls; a compound written as two words
// is said as two, each with its own accent.
constexpr std::pair<std::string_view, std::string_view> kRespellings[] = {
    {",ay", ",A"},
    {",are", ",R"},
    {",you", ",U"},
    {",el", ",L"},
    {"dragon fly", "dragonfly"},
    {"grass hopper", "grasshopper"},
    {"sun flower", "sunflower"},
    {"scare crow", "scarecrow"},
    {"blue berries", "blueberries"},
    {"water melon", "watermelon"},
};

std::string AsMeant(const std::string& text) {
    for (const auto& [written, meant] : kRespellings)
        if (text == written) return std::string(meant);
    return text;
}

// Under this a sample is silence: -60 dBFS.
bool Sounding(std::int16_t sample) { return std::abs(sample) > 32; }

// What comes before the first sound is cut, so the word's loudness is that of the word alone. The
// synthesiser may end a text with a pause, which the next word would wait through; a moment of it
// stays, for the last sound to die away.
void TrimSilence(speech::Pcm& spoken) {
    constexpr int kKeptMs = 10;
    std::vector<std::int16_t>& samples = spoken.samples;
    samples.erase(samples.begin(), std::find_if(samples.begin(), samples.end(), Sounding));
    const auto lastSound = std::find_if(samples.rbegin(), samples.rend(), Sounding);
    const auto sounding = static_cast<std::size_t>(samples.rend() - lastSound);
    samples.resize(std::min(samples.size(), sounding + static_cast<std::size_t>(spoken.sampleRate * kKeptMs / 1000)));
}

// Fades in the first length samples of the range, low through their first fifth and then rising
// smoothly to full level.
template <typename Samples>
void FadeIn(Samples&& samples, std::size_t length) {
    length = std::min<std::size_t>(length, std::ranges::size(samples));
    auto sample = std::ranges::begin(samples);
    for (std::size_t i = 0; i < length; ++i, ++sample) {
        const double raisedCosine =
            0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(length));
        *sample = static_cast<std::int16_t>(std::lround(*sample * std::pow(raisedCosine, 3)));
    }
}

// The synthesiser starts a voiced sound at full level, and often stops in the middle of its last
// sound: a speaker gives either step as a click. The fade in stays low through the first
// millisecond, where a burst's leading edge would click, and is at full level 4.5 ms in, so most of
// a plosive's burst stays. The fade out has no burst to keep, and takes longer, so that it is
// gentle however abruptly the synthesiser stopped.
void FadeInAndOut(speech::Pcm& spoken) {
    constexpr double kFadeInMs = 4.5;
    constexpr double kFadeOutMs = 10.0;
    const auto samplesIn = [&](double ms) {
        return static_cast<std::size_t>(std::lround(spoken.sampleRate * ms / 1000));
    };
    FadeIn(spoken.samples, samplesIn(kFadeInMs));
    FadeIn(spoken.samples | std::views::reverse, samplesIn(kFadeOutMs));
}

int CollectSamples(short* samples, int count, espeak_EVENT* events) {
    auto* pcm = static_cast<speech::Pcm*>(events->user_data);
    if (samples != nullptr && count > 0) {
        pcm->samples.insert(pcm->samples.end(), samples, samples + count);
    }
    return 0;
}

std::string IdentifierInUse() {
    const espeak_VOICE* inUse = espeak_GetCurrentVoice();
    return inUse != nullptr && inUse->identifier != nullptr ? inUse->identifier : "";
}

// A variant whose file is missing is taken without complaint, and the plain voice, a man's, speaks
// instead; only the voice in use tells, by naming its variant.
bool VariantInUse() { return IdentifierInUse().ends_with(std::string("+") + kVariant); }

std::string VariantFile() {
    const char* dataFolder = nullptr;
    espeak_Info(&dataFolder);
    return std::string(dataFolder != nullptr ? dataFolder : "") + "/voices/!v/" + kVariant;
}

std::string VoiceName() { return std::string(kLanguage) + "+" + kVariant; }

void ChooseVoice() {
    if (espeak_SetVoiceByName(VoiceName().c_str()) != EE_OK) {
        Warn("speech voice", "the American English voice is missing; speaking with the default voice");
    } else if (!VariantInUse()) {
        Warn(VariantFile(),
             "the speech voice's variant is missing or unreadable; words are said in the plain "
             "American English voice, a man's");
    }
}

// The voice keeps an echo of what it said last, which the next word would open with, faintly.
// Choosing the voice again clears it and keeps the rate and pitch.
void ForgetTheWordBefore() { espeak_SetVoiceByName(VoiceName().c_str()); }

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
    ChooseVoice();
    espeak_SetParameter(espeakRATE, kWordsPerMinute, 0);
    espeak_SetParameter(espeakPITCH, kPitch, 0);
    espeak_SetParameter(espeakRANGE, kPitchRange, 0);
    return espeak_ng_GetSampleRate();
}

int SynthesiserSampleRate() {
    static const int sampleRate = StartSynthesiser();
    return sampleRate;
}

// The synthesiser keeps its state in globals: one caller at a time, the speech queue's thread or
// another. Never destroyed: that thread may be synthesising during exit.
std::mutex& SynthesiserLock() {
    static std::mutex* lock = new std::mutex;
    return *lock;
}

}  // namespace

bool Start() { return SynthesiserSampleRate() != 0; }

speech::Pcm Synthesise(const std::string& text) {
    const std::lock_guard<std::mutex> guard(SynthesiserLock());
    speech::Pcm pcm;
    const int sampleRate = SynthesiserSampleRate();
    if (sampleRate == 0 || text.empty()) {
        return pcm;
    }
    pcm.sampleRate = sampleRate;
    const std::string meant = AsMeant(text);
    ForgetTheWordBefore();
    const espeak_ERROR result =
        espeak_Synth(meant.c_str(), meant.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &pcm);
    if (result != EE_OK) {
        Warn("speech: \"" + text + "\"", "could not be spoken");
        pcm.samples.clear();
    }
    TrimSilence(pcm);
    FadeInAndOut(pcm);
    return pcm;
}

std::string VoiceInUse() {
    const std::lock_guard<std::mutex> guard(SynthesiserLock());
    return SynthesiserSampleRate() != 0 ? IdentifierInUse() : std::string();
}

std::string Phonemes(const std::string& text) {
    const std::lock_guard<std::mutex> guard(SynthesiserLock());
    std::string phonemes;
    if (SynthesiserSampleRate() == 0) {
        return phonemes;
    }
    const std::string meant = AsMeant(text);
    const void* rest = meant.c_str();
    while (rest != nullptr) {
        const char* clause = espeak_TextToPhonemes(&rest, espeakCHARS_UTF8, 0);
        if (clause == nullptr) break;
        if (*clause == '\0') continue;
        if (!phonemes.empty()) phonemes += ' ';
        phonemes += clause;
    }
    return phonemes;
}

}  // namespace fw::voice
