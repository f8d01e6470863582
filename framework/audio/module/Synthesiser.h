#pragma once
// Text to PCM with espeak-ng, inside the sound module. Started when the module starts, so the
// first word costs no more than any other.
#include <string>

#include "framework/audio/SpeechSynthesis.h"

namespace fw::voice {

// Starts the synthesiser once; false (said once on stderr) when it cannot start.
bool Start();
speech::Pcm Synthesise(const std::string& text);
std::string Phonemes(const std::string& text);
// The voice that speaks, as the synthesiser names it: its language's file, then its variant
// ("gmw/en-US+f2"); empty when the synthesiser could not start.
std::string VoiceInUse();

}  // namespace fw::voice
