#pragma once
// The game's two sound effects.
#include "resgen/audio/Pcm.h"

namespace resgen {

// A soft click and a two-note rising bell, under half a second: played as each card turns, and
// kept clear of the band where a word's first consonant lies.
Pcm MakeChime(int sampleRate);
// A hen clucking "buk, buk, buk, bu-KAAK", about a second: the end-of-game hen.
Pcm MakeHenCluck(int sampleRate);

}  // namespace resgen
