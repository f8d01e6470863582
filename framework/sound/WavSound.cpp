/*
 * Loads WAV bytes through SDL, converts them to the mixer's sample format and wraps them in a
 * WavSound. Any failure, from SDL, from the conversion or from memory, is warned once under the
 * file's path and gives a null sound. A WavSound reserves its mixer channel at its first Play and
 * releases it when destroyed.
 */
#include "framework/sound/WavSound.h"

#include "framework/Warning.h"
#include "framework/sound/Mixer.h"
#include "framework/sound/MixerFormat.h"

#include <SDL.h>

#include <new>

namespace fw::mixer {
namespace {

// A sound in the mixer's format and the mixer channel it plays on, reserved at its first Play.
class WavSound final : public Sound::Data {
public:
    // chunk_ is made from samples_ after the vector has been moved in, which relies on samples_
    // being declared first.
    explicit WavSound(std::vector<std::int16_t> samples) : samples_(std::move(samples)), chunk_(ChunkOf(samples_)) {}
    // The channel is still -1 here when the sound never played.
    ~WavSound() override { ReleaseChannel(channel_); }
    WavSound(const WavSound&) = delete;
    WavSound& operator=(const WavSound&) = delete;

    void Play() override {
        // A negative reservation leaves channel_ below zero, so the next Play tries to reserve
        // again.
        if (channel_ < 0) channel_ = ReserveChannel();
        mixer::Play(channel_, chunk_);
    }
    bool IsPlaying() const override { return channel_ >= 0 && Playing(channel_); }
    void Stop() override { Halt(channel_); }
    // The length comes from the chunk's byte count, read in the output format.
    int LengthMs() const override { return OutputFormat().DurationMs(chunk_.alen); }

private:
    std::vector<std::int16_t> samples_;
    Mix_Chunk chunk_;
    int channel_ = -1;
};

}  // namespace

std::shared_ptr<Sound::Data> SoundFromWav(const std::string& bytes, const std::string& path) {
    // Data shorter than the header says makes a broken file, not a shorter sound.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    // The 1 tells SDL to close the memory stream itself.
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &spec, &data, &length) ==
        nullptr) {
        Warn(path, std::string("not loaded: ") + SDL_GetError());
        return nullptr;
    }
    // Frees SDL's buffer on every return below, the bad_alloc one included.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> loaded(data, SDL_FreeWAV);
    try {
        std::string error;
        std::vector<std::int16_t> samples = ToMixerFormat({spec.format, spec.channels, spec.freq}, data, length, error);
        if (!error.empty()) {
            Warn(path, "not loaded: " + error);
            return nullptr;
        }
        return std::make_shared<WavSound>(std::move(samples));
    } catch (const std::bad_alloc&) {
        Warn(path, "not loaded: too large for the memory left");
        return nullptr;
    }
}

}  // namespace fw::mixer
