/*
 * Turns PCM in any format SDL can describe into the mixer's output format through one
 * SDL_AudioCVT, and wraps the resulting samples as a Mix_Chunk that borrows them. ChooseConverters
 * builds a conversion that is thrown away.
 */
#include "framework/audio/module/MixerFormat.h"

#include "framework/audio/module/Mixer.h"

#include <SDL.h>

#include <cstring>
#include <limits>

namespace fw::mixer {

std::vector<std::int16_t> ToMixerFormat(const SourceFormat& source, const void* data, std::size_t bytes,
                                        std::string& error) {
    const audio::Format out = OutputFormat();
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, source.format, static_cast<Uint8>(source.channels), source.frequency, out.sdlFormat,
                          static_cast<Uint8>(out.channels), out.frequency) < 0) {
        error = SDL_GetError();
        return {};
    }
    // SDL converts in place, in a buffer of len * len_mult bytes that it counts in an int.
    const auto multiple = static_cast<std::size_t>(cvt.len_mult);
    // Checked before multiplying, so len * len_mult still fits SDL's int: with len_mult 4, at most
    // INT_MAX / 4 bytes pass.
    if (bytes > static_cast<std::size_t>(std::numeric_limits<int>::max()) / multiple) {
        error = "the sound is too long to convert";
        return {};
    }
    cvt.len = static_cast<int>(bytes);
    // The +1 rounds an odd byte count up to whole samples: 3 bytes give 4 / 2 = 2 samples.
    std::vector<std::int16_t> buffer((bytes * multiple + 1) / sizeof(std::int16_t));
    std::memcpy(buffer.data(), data, bytes);
    cvt.buf = reinterpret_cast<Uint8*>(buffer.data());
    if (SDL_ConvertAudio(&cvt) != 0) {
        error = SDL_GetError();
        return {};
    }
    // len_cvt is the converted length in bytes, which may be less than the buffer.
    buffer.resize(static_cast<std::size_t>(cvt.len_cvt) / sizeof(std::int16_t));
    return buffer;
}

void ChooseConverters() {
    SDL_AudioCVT any;
    // Only building matters here; the result goes unused.
    SDL_BuildAudioCVT(&any, AUDIO_U8, 1, 8000, AUDIO_S16SYS, 2, 44100);
}

Mix_Chunk ChunkOf(std::vector<std::int16_t>& samples) {
    Mix_Chunk chunk{};
    chunk.abuf = reinterpret_cast<Uint8*>(samples.data());
    // alen counts bytes, not samples.
    chunk.alen = static_cast<Uint32>(samples.size() * sizeof(std::int16_t));
    chunk.volume = MIX_MAX_VOLUME;
    return chunk;
}

}  // namespace fw::mixer
