#pragma once
// The resource accessors: one global function per picture, sound and help text of the resources
// folder, named after its file. Each loads its file at its first use and keeps it for the run;
// a failure gives the empty result (no picture, a silent sound, "") and one warning on stderr.
// A picture's _ReadAhead has it read on a thread meanwhile, for a first use that must not wait.
#include <string>

#include "assets/Catalogue.h"
#include "framework/audio/Sound.h"
#include "framework/ui/Picture.h"

#define MATCHGAME_DECLARE_PICTURE(name, extension, width, height) \
    fw::Picture name(); \
    void name##_ReadAhead();
#define MATCHGAME_DECLARE_SOUND(name, extension) \
    fw::Sound name(); \
    void name##_Release();
#define MATCHGAME_DECLARE_TEXT(name, extension) \
    std::string name(); \
    void name##_Release();

MATCHGAME_PICTURES(MATCHGAME_DECLARE_PICTURE)
MATCHGAME_SOUNDS(MATCHGAME_DECLARE_SOUND)
MATCHGAME_HELP_TEXTS(MATCHGAME_DECLARE_TEXT)

#undef MATCHGAME_DECLARE_PICTURE
#undef MATCHGAME_DECLARE_SOUND
#undef MATCHGAME_DECLARE_TEXT

namespace assets {
// Drops the kept sounds and help texts, in the order of the catalogue; for the end of the run.
void ReleaseSoundsAndTexts();
}  // namespace assets
