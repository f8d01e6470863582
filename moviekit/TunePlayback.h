#pragma once
// One opened movie, in the sound module: its sound, decoded on a thread of its own into a ring the
// movie owns, a little ahead of the mixer channel of its own that plays it. Playing starts as soon
// as the first sound is there; a Play asked for earlier waits for it and counts as playing
// meanwhile. Playing again after a stop or the end decodes the track again from its start. A stop,
// or the movie's end while it sounds, fades the tune out rather than cutting it.
// Every method is for the thread that opened the movie.
#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/audio/module/Mixer.h"
#include "moviekit/MoviePlayback.h"
#include "moviekit/PcmStream.h"

namespace mbs {

class AudioTrack;

class TunePlayback final : public MoviePlayback {
public:
    TunePlayback(std::unique_ptr<AudioTrack> track, const fw::audio::Format& format);
    // Ends the decode and halts the channel before the sound goes away.
    ~TunePlayback() override;
    TunePlayback(const TunePlayback&) = delete;
    TunePlayback& operator=(const TunePlayback&) = delete;

    void Play() override;
    void Stop() override;
    void SetVolume(int volume256) override;
    bool IsPlaying() const override;
    int DurationMs() const override;
    int MixerVolume() const override;

private:
    // What the mixer reads, which it keeps while the tune fades out after the movie has gone.
    struct Sound {
        Sound(std::size_t ringBytes, std::size_t tuneBytes, std::size_t silenceBytes);
        PcmStream pcm;
        // What the mixer plays: a short stretch of silence, looped to the tune's length rounded up
        // to whole stretches, which MixIn replaces with the sound. A tune-long silence would cost
        // as much memory as the tune once the mixer had read it.
        std::vector<std::uint8_t> silence;
        Mix_Chunk chunk;
    };

    struct Channel {
        explicit Channel(std::shared_ptr<const Sound> sound)
            : id(fw::mixer::ReserveChannel()), sound(std::move(sound)) {}
        ~Channel() { fw::mixer::ReleaseChannel(id, sound); }
        int id;
        std::shared_ptr<const Sound> sound;
    };

    void Decode();
    void SoundArrived(unsigned pass);
    void StartChannel();
    static void MixIn(int channel, void* stream, int length, void* sound);

    std::shared_ptr<Sound> sound_;
    PcmStream& pcm_;
    int loops_;
    Channel channel_;

    mutable std::mutex lock_;  // taken before the mixer's own lock, never inside MixIn
    bool started_ = false;     // this pass's first sound is there, or the pass has ended
    bool startWhenReady_ = false;
    // Counts the passes asked for: a new pass starts the decode again from the track's start. Only
    // Play, under the lock, moves it; the decode thread reads it without the lock.
    std::atomic<unsigned> pass_{0};

    std::atomic<bool> cancelled_{false};
    std::unique_ptr<AudioTrack> track_;  // the decode thread's
    fw::audio::Format format_;
    std::thread decoder_;  // last: it starts once everything above is there
};

}  // namespace mbs
