#pragma once
// Loading the sound module (SoundModule.h): from a thread once the first window is shown, or when
// something asks for it first. The file is checked before it is mapped, and any fault in it is
// said once, after which the game plays on silently.
#include <string>

#include "framework/audio/SoundModule.h"

namespace fw::sound_module {

// Starts loading the module on a thread of its own, unless that has begun; returns at once.
void StartLoading();
// The module's interface, loading it first when nothing has yet: waits while it loads; null when
// it is missing or broken (said once on stderr), or when it has not loaded within a few seconds
// (also said once; it is used from when it has).
const Api* Loaded();
// What Loaded answers, and whether the module is still loading: then a null interface is for now
// only, not for good.
struct Outcome {
    const Api* api = nullptr;
    bool stillLoading = false;
};
Outcome LoadedOrStillLoading();
// The module's interface when it has loaded, without loading or waiting.
const Api* IfLoaded();
// A further entry of the loaded module, by its name; null when there is none or no module.
void* Symbol(const char* name);
// At the end of the run, and never waiting: a load still under way is left to its thread, which
// then starts no audio, or closes what it was starting as the run ended. The module's interface
// when it has loaded, to close it.
const Api* EndRun();
// True from the start of the load until its thread has done all it does, whatever it found.
bool LoadUnderWay();
// The module file, for a warning about it; empty when the program's own folder is unknown.
std::string ModuleFile();
// Why a table of entries the module handed over is not laid out as this program's, for a warning
// ("is of another build ..."); empty when it is.
std::string StampMismatch(const TableStamp& found, const TableStamp& expected);
// How the sound server will name the program's stream; set before the module loads.
void SetApplicationName(const std::string& name);

}  // namespace fw::sound_module
