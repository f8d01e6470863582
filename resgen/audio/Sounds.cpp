/*
 * Makes the game's sound effects as WAV files. For each sound name the catalogue macro supplies,
 * the matching maker in kSoundMakers renders the sound at 44.1 kHz and the result is encoded.
 */
#include <string_view>

#include "assets/Catalogue.h"
#include "resgen/Generator.h"
#include "resgen/audio/OutputFile.h"
#include "resgen/audio/SoundEffects.h"
#include "resgen/audio/WavFile.h"

namespace resgen {
namespace {

struct SoundMaker {
    std::string_view name;  // the accessor's name, as the catalogue lists the sound
    Pcm (*make)(int sampleRate);
};

constexpr SoundMaker kSoundMakers[] = {{"sndRegSuccess", MakeChime}, {"sndChicken", MakeHenCluck}};

}  // namespace

bool WriteSounds(const std::filesystem::path& folder) {
    constexpr int kSampleRate = 44100;
    const auto wav = [](const SoundMaker& maker) { return EncodeWav(maker.make(kSampleRate)); };
    bool written = true;
// #name turns the macro's name argument into the string looked up in kSoundMakers, and written
// stays on the right so that every file is tried.
#define RESGEN_WRITE_SOUND(name, extension) \
    written = WriteCatalogueFile(folder, std::span<const SoundMaker>(kSoundMakers), #name, extension, wav) && written;
    MATCHGAME_SOUNDS(RESGEN_WRITE_SOUND)
#undef RESGEN_WRITE_SOUND
    return written;
}

}  // namespace resgen
