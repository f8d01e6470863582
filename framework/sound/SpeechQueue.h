#pragma once
// The speech queue, inside the sound module: one utterance plays at a time, on a mixer channel of
// its own. Each call answers whether utterances still wait their turn, so the framework knows
// whether to come back and move the queue on.
#include <string>

namespace fw::speech_queue {

bool Speak(const std::string& text, bool interrupt);
bool MoveOn();
bool IsSpeaking();

}  // namespace fw::speech_queue
