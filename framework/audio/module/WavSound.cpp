#include "framework/audio/module/WavSound.h"

#include "framework/audio/module/Mixer.h"
#include "framework/audio/module/MixerFormat.h"
#include "framework/audio/module/WavHeader.h"
#include "framework/run/Warning.h"

#include <SDL.h>

#include <new>
#include <optional>

namespace fw::mixer {
namespace {

// A sound in the mixer's format and the mixer channel it plays on, reserved at its first Play.
class WavSound final : public Sound::Data {
public:
    explicit WavSound(std::vector<std::int16_t> samples) : samples_(std::move(samples)), chunk_(ChunkOf(samples_)) {}
    ~WavSound() override { ReleaseChannel(channel_); }
    WavSound(const WavSound&) = delete;
    WavSound& operator=(const WavSound&) = delete;

    void Play() override {
        if (channel_ < 0) channel_ = ReserveChannel();
        mixer::Play(channel_, chunk_);
    }
    bool IsPlaying() const override { return channel_ >= 0 && Playing(channel_); }
    void Stop() override { Halt(channel_); }
    int LengthMs() const override { return OutputFormat().DurationMs(chunk_.alen); }

private:
    std::vector<std::int16_t> samples_;
    Mix_Chunk chunk_;
    int channel_ = -1;
};

}  // namespace

// Read by the header check itself rather than by SDL's loader, so that what is converted is exactly
// what was checked.
std::shared_ptr<Sound::Data> SoundFromWav(const std::string& bytes, const std::string& path) {
    std::string problem;
    const std::optional<WavPcm> wav = ReadWav(bytes, problem);
    if (!wav) {
        Warn(path, "not loaded: " + problem);
        return nullptr;
    }
    try {
        const SourceFormat format{static_cast<SDL_AudioFormat>(wav->bits == 8 ? AUDIO_U8 : AUDIO_S16LSB), wav->channels,
                                  wav->frequency};
        std::string error;
        std::vector<std::int16_t> samples = ToMixerFormat(format, wav->samples.data(), wav->samples.size(), error);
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
