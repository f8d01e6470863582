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

}  // namespace fw::voice
