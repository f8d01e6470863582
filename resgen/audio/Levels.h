#pragma once
// Final touches on a finished sound: loudness and clean ends.
#include "resgen/audio/Pcm.h"

namespace resgen {

// Scales so the loudest sample is at peak (no change for silence).
void NormalizePeak(Pcm& sound, double peak);
// Scales to the loudness (LUFS) as a listener hears it, but no further than puts the loudest
// sample at ceiling.
void NormalizeLoudness(Pcm& sound, double lufs, double ceiling);
// Fades the last seconds smoothly down to silence.
void FadeOut(Pcm& sound, double seconds);

double PeakLevel(const Pcm& sound);
double RmsLevel(const Pcm& sound);

}  // namespace resgen
