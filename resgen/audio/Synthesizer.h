#pragma once
// The synthesiser: a composed tune rendered as finished stereo sound.
#include "resgen/audio/Pcm.h"
#include "resgen/audio/Score.h"

namespace resgen {

// TuneSeconds(score) long, peak just under full scale, fading out at the end.
Pcm RenderTune(const TuneScore& score, int sampleRate);

}  // namespace resgen
