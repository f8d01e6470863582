// F major waltz, 90 beats a minute: a flute over harp arpeggios, a soft pad and a shaker.
#include "resgen/audio/tunes/Tunes.h"

namespace resgen {
namespace {

using enum Instrument;

const Groove kOpening{"R-----", "123432", "X-----", {{Shaker, "..x.x."}}};
const Groove kVerse{"R-----", "123432", "X-----", {{Kick, "o....."}, {Shaker, "..x.x."}}};
const Groove kMiddle{"R---5-", "1-3-4-", "X-----", {{Kick, "o....."}, {Shaker, "..xoxo"}}};
const Groove kClosing{"R-----", "1234--", "X-----", {}};

constexpr std::string_view kVerseChords = "F | Dm | Bb | C | F | Am | Gm*2 C7*1 | F";
constexpr std::string_view kVerseTune =
    "A4q. Bb4e C5q | F5h D5q | D5q. C5e Bb4q | G4h. | A4q. Bb4e C5q | E5h C5q | D5q Bb4q G4q | F4h.";
constexpr std::string_view kMiddleChords = "Bb | F | Gm | C | Dm | Am | Bb*2 C*1 | C7";
constexpr std::string_view kMiddleTune =
    "D5e F5e Bb5q A5q | A5q. G5e F5q | Bb5q. A5e G5q | C5q E5q G5q |"
    "F5q. E5e D5q | C5q E5q A5q | F5q D5q E5q | G5h Bb4q";

}  // namespace

TuneScore SlowTune() {
    const Band band{
        .lead = {Flute, 0.5, 0.05, 0.35},
        .harmony = {Flute, 0.26, -0.3, 0.35},
        .sparkle = {MusicBox, 0.14, 0.4, 0.35},
        .chords = {Harp, 0.2, -0.3, 0.3},
        .pad = {Pad, 0.07, 0.25, 0.4},
        .bass = {PluckedBass, 0.22, 0.0, 0.1},
        .drumGain = 0.18,
    };
    return {90.0,
            3,
            band,
            {
                {"F | C7", "", &kOpening},
                {kVerseChords, kVerseTune, &kVerse},
                {kMiddleChords, kMiddleTune, &kMiddle, false, true},
                {kVerseChords, kVerseTune, &kVerse, true},
                {"Bb | C7 | F", "D5q C5q Bb4q | Bb4q A4q G4q | F4h.", &kClosing, true, true},
            },
            2.0};
}

}  // namespace resgen
