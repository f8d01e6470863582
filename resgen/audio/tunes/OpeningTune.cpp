// G major, 126 beats a minute: marimba over a strummed ukulele, plucked bass and a light kit.
#include "resgen/audio/tunes/Tunes.h"

namespace resgen {
namespace {

using enum Instrument;

const Groove kCountIn{"R-.5R-5.", "X.XX.XX.", "", {{Shaker, "xoxoxoxo"}}};
const Groove kVerse{"R-.5R-5.", "X.XX.XX.", "", {{Kick, "x...x..."}, {Snare, "..x...x."}, {Shaker, "xoxoxoxo"}}};
const Groove kBridge{"R-3-5-3-",
                     "X-.X.XX.",
                     "",
                     {{Kick, "x..x..x."}, {Snare, "....o..."}, {WoodBlock, "..x...x."}, {Shaker, "xoxoxoxo"}}};
const Groove kLastChord{"R-------", "X-------", "", {{Kick, "x......."}}};

constexpr std::string_view kVerseChords = "G | Em | C | D | G | Em | Am D | G";
constexpr std::string_view kVerseTune =
    "D5e G5e B5q A5e G5e D5q | E5q G5e F#5e E5h | C5e E5e G5q A5e G5e E5q | F#5q. E5e D5h |"
    "D5e G5e B5q A5e B5e D6q | E6q D6e B5e G5h | A5e B5e C6e A5e F#5q D5q | G5h. Rq";
constexpr std::string_view kBridgeChords = "C | D | Bm Em | Am D";
constexpr std::string_view kBridgeTune =
    "E5q E5e G5e C6q G5q | F#5q F#5e A5e D6h | D6e B5e F#5q E5e G5e B5q | C6q A5q F#5e G5e A5q";

}  // namespace

TuneScore OpeningTune() {
    const Band band{
        .lead = {Marimba, 0.55, 0.1},
        .harmony = {MusicBox, 0.16, -0.4},
        .sparkle = {Glockenspiel, 0.12, 0.45},
        .chords = {Ukulele, 0.16, -0.35},
        .pad = {Pad, 0.0, 0.0},
        .bass = {PluckedBass, 0.27, 0.0, 0.08},
        .drumGain = 0.3,
    };
    return {126.0,
            4,
            band,
            {
                {"G | D", "", &kCountIn},
                {kVerseChords, kVerseTune, &kVerse},
                {kBridgeChords, kBridgeTune, &kBridge, true},
                {kVerseChords, kVerseTune, &kVerse, true, true},
                {"G", "D5e G5e B5e D6e G6q Rq", &kLastChord, false, true},
            },
            2.0};
}

}  // namespace resgen
