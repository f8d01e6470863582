// D major, 144 beats a minute: marimba over off-beat ukulele, a bouncing bass and a busy kit.
#include "resgen/audio/tunes/Tunes.h"

namespace resgen {
namespace {

using enum Instrument;

const Groove kCountIn{"R.OR.RO.", ".X.X.X.X", "", {{Kick, "x...x..."}, {HiHat, "oxoxoxox"}}};
const Groove kVerse{"R.OR.RO.", ".X.X.X.X", "", {{Kick, "x...x..."}, {Snare, "..x...x."}, {HiHat, "oxoxoxox"}}};
const Groove kBridge{
    "R--R5-O-",
    "X-.X.X.X",
    "",
    {{Kick, "x..x..x."}, {Snare, "....x..."}, {WoodBlock, "x..x..x...x.x..."}, {Shaker, "xoxoxoxoxoxoxoxo"}}};
const Groove kLastChord{"R-------", "X-------", "", {{Kick, "x......."}, {Snare, "o......."}}};

constexpr std::string_view kVerseChords = "D | D | G | A | D | Bm | G A | D";
constexpr std::string_view kVerseTune =
    "F#5e A5e F#5e D5e A5q A5q | B5e A5e F#5e E5e D5h | G5e B5e G5e D5e B5q B5q | C#6e B5e A5e E5e A5h |"
    "F#5e A5e F#5e D5e A5q D6q | D6e C#6e B5e F#5e B5h | G5e A5e B5e G5e A5e B5e C#6e A5e | D6q A5e F#5e D5h";
constexpr std::string_view kBridgeChords = "G | A | F#m | Bm | G | A | Em | A7";
constexpr std::string_view kBridgeTune =
    "B5q. A5e G5q D5q | C#6q. B5e A5q E5q | F#5q A5q C#6q A5q | B5h F#5q D5q |"
    "G5e G5e B5e D6e D6q B5q | C#6e C#6e E6e C#6e A5h | G5q F#5e E5e B5q G5q | E6e D6e C#6e B5e A5q G5q";

}  // namespace

TuneScore FastTune() {
    const Band band{
        .lead = {Marimba, 0.55, 0.1},
        .harmony = {Marimba, 0.3, -0.35},
        .sparkle = {Glockenspiel, 0.12, 0.45},
        .chords = {Ukulele, 0.15, -0.3},
        .pad = {Pad, 0.0, 0.0},
        .bass = {PluckedBass, 0.29, 0.0, 0.08},
        .drumGain = 0.32,
    };
    return {144.0,
            4,
            band,
            {
                {"D | A", "", &kCountIn},
                {kVerseChords, kVerseTune, &kVerse},
                {kVerseChords, kVerseTune, &kVerse, true},
                {kBridgeChords, kBridgeTune, &kBridge},
                {kVerseChords, kVerseTune, &kVerse, true, true},
                {"G A", "G5e B5e D6e B5e A5e C#6e E6e C#6e", &kVerse},
                {"D", "D6q Rq Rh", &kLastChord},
            },
            1.8};
}

}  // namespace resgen
