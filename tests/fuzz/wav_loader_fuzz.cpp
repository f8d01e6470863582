// The sound loader on any bytes as a WAV file, with the conversion to the mixer's format: a sound
// no longer than a sound may be, or none, and never a fault.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/audio/module/Mixer.h"
#include "framework/audio/module/WavHeader.h"
#include "framework/audio/module/WavSound.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!fw::mixer::Start()) return 1;
    std::atexit(fw::mixer::Stop);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (const auto sound = fw::mixer::SoundFromWav(bytes, "sound.wav");
        sound && sound->LengthMs() > fw::mixer::kMaxSoundSeconds * 1000)
        std::abort();
    return 0;
}
