#pragma once
// The speech queue, inside the sound module: one utterance plays at a time, on a mixer channel of
// its own, each synthesised on the queue's own thread. Each call answers whether utterances still
// wait their turn, so the framework knows whether to come back and move the queue on; one being
// synthesised counts as speaking.
#include <string>

namespace fw::speech_queue {

bool Speak(const std::string& text, bool interrupt);
bool MoveOn();
bool IsSpeaking();
// Drops all speech and ends the queue's thread; the next Speak starts it again.
void Stop();

}  // namespace fw::speech_queue
