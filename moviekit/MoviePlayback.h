#pragma once
// One opened movie: its sound, decoded on a thread of its own into a buffer the movie owns, and
// the mixer channel of its own that plays it. Playing starts as soon as the first sound is there;
// a Play asked for earlier waits for it and counts as playing meanwhile. Every method is for the
// thread that opened the movie.
#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "framework/AudioDevice.h"
#include "moviekit/PcmStream.h"

namespace mbs {

class AudioTrack;

class MoviePlayback {
public:
    MoviePlayback(std::unique_ptr<AudioTrack> track, const fw::audio::Format& format);
    // Ends the decode and halts the channel before the sound goes away.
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
    struct Channel {
        Channel() : id(fw::audio::ReserveChannel()) {}
        ~Channel() { fw::audio::ReleaseChannel(id); }  // halts it: the mixer reads no more sound
        int id;
    };
    // Pages of zeros mapped for reading only: the memory allocator's zeroed blocks may come from
    // its heap and be cleared byte by byte, which for a tune costs milliseconds.
    class Silence {
    public:
        explicit Silence(std::size_t bytes);
        ~Silence();
        Silence(const Silence&) = delete;
        Silence& operator=(const Silence&) = delete;
        std::uint8_t* Data() const { return static_cast<std::uint8_t*>(pages_); }

    private:
        void* pages_;
        std::size_t bytes_;
    };

    void Decode();
    void SoundArrived();
    void StartChannel();
    static void MixIn(int channel, void* stream, int length, void* self);

    PcmStream pcm_;
    // What the mixer plays: silence as long as the tune, which MixIn replaces with the sound. Its
    // pages are never written, so it takes no memory.
    Silence silence_;
    Mix_Chunk chunk_;
    std::atomic<std::size_t> playhead_{0};  // bytes MixIn has given the mixer since the start
    Channel channel_;                        // after what MixIn reads: halted before that goes

    mutable std::mutex lock_;  // taken before the mixer's own lock, never inside MixIn
    bool started_ = false;     // the first sound is there, or the decode has ended
    bool startWhenReady_ = false;

    std::atomic<bool> cancelled_{false};
    std::unique_ptr<AudioTrack> track_;  // the decode thread's until it ends
    fw::audio::Format format_;
    std::thread decoder_;  // last: it starts once everything above is there
};

}  // namespace mbs
