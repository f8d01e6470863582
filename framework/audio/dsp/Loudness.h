#pragma once
// Loudness as a listener hears it (ITU-R BS.1770: K-weighted, gated, the channels' powers added),
// so that sounds of any shape can be levelled against each other; peak levels cannot do that for
// speech, whose peaks say little of how loud a word sounds.
#include <span>

namespace fw::loudness {

// The loudness in LUFS of interleaved samples (full scale at ±1); a sound shorter than one
// 400 ms gating block counts as one block. Very low (-100) for silence.
double Lufs(std::span<const float> interleaved, int channels, int sampleRate);

// The loudest sample, as a fraction of full scale.
double Peak(std::span<const float> samples);

// The gain that brings a sound of the given loudness and peak to the target loudness, but no
// further than puts its peak at the ceiling.
double GainTo(double targetLufs, double ceilingPeak, double lufs, double peak);

}  // namespace fw::loudness
