#pragma once
// The arranger: a composed tune as the list of notes the synthesiser plays.
#include "resgen/audio/Instrument.h"
#include "resgen/audio/Score.h"

#include <vector>

namespace resgen {

struct TimedNote {
    double startSeconds;
    Instrument instrument;
    NoteSound sound;
    double gain;
    double pan;
    double reverbSend;
};

// Throws std::invalid_argument when a section's melody and chords differ in bars or the notation is wrong.
std::vector<TimedNote> Arrange(const TuneScore& score);

}  // namespace resgen
