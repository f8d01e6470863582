#pragma once
// The speech queue, inside the sound module: one utterance plays at a time, on a mixer channel of
// its own, each synthesised on the queue's own thread. The word being spoken is never cut, and at
// most one waits behind it: a newer word takes the place of the one waiting, which is then never
// said, so what a child hears belongs to what is on screen now. Each call answers whether an
// utterance still waits its turn, so the framework knows whether to come back and move the queue
// on; one being synthesised counts as speaking.
#include <string>

#include "framework/audio/SpeechSynthesis.h"

namespace fw::speech_queue {

bool Speak(const std::string& text, bool interrupt);
bool MoveOn();
bool IsSpeaking();
// The word waiting, if any, is not said; the one being spoken goes on.
void DropWaiting();
// Drops all speech and ends the queue's thread; the next Speak starts it again.
void Stop();

// What makes a text's sound: the synthesiser, or a stand-in a test puts in its place.
using Synthesiser = speech::Pcm (*)(const std::string& text);
void UseSynthesiser(Synthesiser synthesise);

}  // namespace fw::speech_queue
