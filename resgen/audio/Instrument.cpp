#include "resgen/audio/Instrument.h"

namespace resgen {

std::vector<float> RenderNote(Instrument instrument, const NoteSound& note, int sampleRate) {
    switch (instrument) {
        case Instrument::Flute:
        case Instrument::Pad: return RenderHeld(instrument, note, sampleRate);
        case Instrument::Kick:
        case Instrument::Snare:
        case Instrument::HiHat:
        case Instrument::Shaker:
        case Instrument::WoodBlock: return RenderDrum(instrument, note, sampleRate);
        default: return RenderStruck(instrument, note, sampleRate);
    }
}

}  // namespace resgen
