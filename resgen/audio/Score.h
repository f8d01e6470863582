#pragma once
// A tune as composed: sections of melody over chords, each played with a groove, and the band that
// plays it. The arranger turns this into timed notes; the synthesiser into sound.
#include "resgen/audio/Instrument.h"

#include <string_view>
#include <vector>

namespace resgen {

struct Player {
    Instrument instrument;
    double gain;
    double pan;  // -1 left .. 1 right
    double reverbSend = 0.25;
};

struct DrumLine {
    Instrument drum;
    std::string_view pattern;  // one bar: 'x' a full hit, 'o' a soft one
};

// The accompaniment of one bar, repeated for every bar of a section (see Notation.h for patterns).
// Bass steps: R root, 3 third, 5 fifth, O octave above, L fifth below.
// Chord steps: X the whole chord strummed, 1-4 one chord tone from the bottom (an arpeggio).
struct Groove {
    std::string_view bass;
    std::string_view chords;
    std::string_view pad;  // held chords, same symbols as chords
    std::vector<DrumLine> drums;
};

struct Section {
    std::string_view chords;
    std::string_view melody;  // empty: the band plays alone
    const Groove* groove;
    bool harmony = false;  // a second voice a third or so under the melody
    bool sparkle = false;  // a bell doubling the melody an octave up
};

struct Band {
    Player lead;
    Player harmony;
    Player sparkle;
    Player chords;
    Player pad;
    Player bass;
    double drumGain;
};

struct TuneScore {
    double beatsPerMinute;
    int beatsPerBar;
    Band band;
    std::vector<Section> sections;
    double tailSeconds;  // after the last bar, for the last notes to ring and fade
};

// Length of the rendered tune.
double TuneSeconds(const TuneScore& score);

}  // namespace resgen
