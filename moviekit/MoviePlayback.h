#pragma once
// One opened movie, as the kit's side of a Movie handle sees it. The movie itself lives in the
// sound module (TunePlayback.h); these calls reach it there.
namespace mbs {

class MoviePlayback {
public:
    virtual ~MoviePlayback() = default;

    // Like a player's start button: a movie already playing goes on.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void SetVolume(int volume256) = 0;
    virtual bool IsPlaying() const = 0;
    virtual int DurationMs() const = 0;
    virtual int MixerVolume() const = 0;
};

}  // namespace mbs
