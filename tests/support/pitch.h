#pragma once
// The pitch of synthesised speech, frame by frame.
#include "framework/audio/SpeechSynthesis.h"

#include <vector>

namespace fixtures {

// The pitch of each voiced 40 ms frame (half-overlapping) in order, each by the lag of its
// autocorrelation's peak between 70 and 500 Hz.
std::vector<double> PitchesHz(const fw::speech::Pcm& pcm);

double MedianHz(std::vector<double> pitches);  // 0 for none

// How far the voice goes from the first half of its voiced frames to the second, in semitones:
// below zero where it falls.
double PitchMoveSemitones(const std::vector<double>& pitches);

}  // namespace fixtures
