#pragma once
// A compact text notation for composing tunes, checked bar by bar as it is read.
//
// Melody: notes as pitch and length, bars split by '|': "D5e G5e B5q A5e G5e D5q | E5h. Rq".
//   Pitch: letter, optional '#' or 'b', octave (C4 is middle C); R is a rest.
//   Length: w h q e s (whole to sixteenth), a trailing '.' makes it half as long again.
// Chords: one bar each between '|'; a bar's chords share it evenly unless each names its beats
//   with '*': "G | Em | Am D | C*3 D7*1". Qualities: (none) m 7 maj7 m7 sus4 6.
// Pattern: one bar of equal steps, one character a step: '.' is silence, '-' holds the step before,
//   anything else starts a note and is kept as the step's symbol for the arranger to read.
#include <string_view>
#include <vector>

namespace resgen {

struct ScoreNote {
    double beat;   // from the start of the text
    double beats;  // length
    int midi;      // 60 is middle C
};

struct Chord {
    double beat;
    double beats;
    int root;                    // pitch class, 0 is C
    std::vector<int> intervals;  // semitones above the root, the root's 0 first
};

struct PatternStep {
    double beat;  // within the bar
    double beats;
    char symbol;
};

// Each throws std::invalid_argument naming the bad token or the bar that does not add up.
std::vector<ScoreNote> ParseMelody(std::string_view text, int beatsPerBar);
std::vector<Chord> ParseChords(std::string_view text, int beatsPerBar);
std::vector<PatternStep> ParsePattern(std::string_view bar, int beatsPerBar);

// Bars in a '|'-separated text; a '|' at the very end closes the last bar rather than opening one.
int CountBars(std::string_view text);

}  // namespace resgen
