#pragma once
// Sound in any PCM format SDL knows, converted to the mixer's (16-bit, see Mixer.cpp), and played
// from memory of its own.
#include <SDL_mixer.h>

#include <cstdint>
#include <string>
#include <vector>

namespace fw::mixer {

struct SourceFormat {
    SDL_AudioFormat format;
    int channels;
    int frequency;
};

// The samples in the mixer's format; empty, with the reason in error, when SDL cannot convert them.
std::vector<std::int16_t> ToMixerFormat(const SourceFormat& source, const void* data, std::size_t bytes,
                                        std::string& error);

// SDL chooses its sample converters at the first conversion built, without a lock: threads that
// convert for the first time at once may find none chosen, and their sounds fail to load. Chosen
// once, as the mixer starts, before any thread of its own or of the speech converts.
void ChooseConverters();

// A chunk that plays the samples without owning them.
Mix_Chunk ChunkOf(std::vector<std::int16_t>& samples);

}  // namespace fw::mixer
