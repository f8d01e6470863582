#pragma once
// The game's three tunes, composed for it.
#include "resgen/audio/Score.h"

namespace resgen {

TuneScore OpeningTune();  // the title screen: bright and bouncy
TuneScore SlowTune();     // easy games: a calm waltz
TuneScore FastTune();     // hard games: lively and quick

}  // namespace resgen
