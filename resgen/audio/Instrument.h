#pragma once
// The synthesiser's instruments: each turns one note into a mono sound.
#include <cstdint>
#include <vector>

namespace resgen {

enum class Instrument {
    // struck and plucked: partials that die away on their own
    Marimba,
    MusicBox,
    Glockenspiel,
    Ukulele,
    Harp,
    PluckedBass,
    // held for as long as the note lasts
    Flute,
    Pad,
    // unpitched
    Kick,
    Snare,
    HiHat,
    Shaker,
    WoodBlock,
};

struct NoteSound {
    double frequency = 440.0;  // Hz; unpitched instruments ignore it
    double seconds = 0.5;      // how long the note is held
    double velocity = 1.0;     // 0..1
    std::uint32_t seed = 1;    // for the noise some instruments mix in
};

// From the note's start until it has died away; may run on past note.seconds.
std::vector<float> RenderNote(Instrument instrument, const NoteSound& note, int sampleRate);

// The three families, each in a file of its own.
std::vector<float> RenderStruck(Instrument instrument, const NoteSound& note, int sampleRate);
std::vector<float> RenderHeld(Instrument instrument, const NoteSound& note, int sampleRate);
std::vector<float> RenderDrum(Instrument instrument, const NoteSound& note, int sampleRate);

}  // namespace resgen
