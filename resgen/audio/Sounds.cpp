#include "resgen/Generator.h"
#include "resgen/audio/OutputFile.h"
#include "resgen/audio/SoundEffects.h"
#include "resgen/audio/WavFile.h"

namespace resgen {

bool WriteSounds(const std::filesystem::path& folder) {
    constexpr int kSampleRate = 44100;
    return WriteFileBytes(folder / "sndRegSuccess.wav", EncodeWav(MakeChime(kSampleRate))) &&
           WriteFileBytes(folder / "sndChicken.wav", EncodeWav(MakeHenCluck(kSampleRate)));
}

}  // namespace resgen
