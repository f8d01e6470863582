#pragma once
// One opened movie: its decoded sound in the mixer's format and the mixer channel of its own.
#include <SDL_mixer.h>

#include <cstdint>
#include <vector>

namespace mbs {

class MoviePlayback {
public:
    explicit MoviePlayback(std::vector<std::uint8_t> pcm);
    ~MoviePlayback();
    MoviePlayback(const MoviePlayback&) = delete;
    MoviePlayback& operator=(const MoviePlayback&) = delete;

    void Play();
    void Stop();
    void SetVolume(int volume256);
    bool IsPlaying() const;
    int DurationMs() const;
    int MixerVolume() const;

private:
    std::vector<std::uint8_t> pcm_;
    Mix_Chunk chunk_{};  // plays pcm_ without owning it
    int channel_;
};

}  // namespace mbs
