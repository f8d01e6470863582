#pragma once
// A small room: parallel damped comb filters into all-pass diffusers, a little apart left and right.
#include "resgen/audio/Pcm.h"

#include <vector>

namespace resgen {

// Adds the room's answer to send (mono, one sample per frame of stereo) onto stereo.
void AddReverb(const std::vector<float>& send, Pcm& stereo);

}  // namespace resgen
