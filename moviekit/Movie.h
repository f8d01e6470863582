#pragma once
// The movie kit: scrambled music held in memory, opened as a movie and played once on the mixer.
// Every call goes through the plug-in entry table that InitPluginEntrypoints binds; until then, or
// when the kit could not start (no sound module, say), no movie opens and StringXORMBS gives the
// empty string. The kit itself lives in the sound module, which loads after the first window is
// shown; a call that comes earlier waits for it.
#include <memory>
#include <string>
#include <string_view>

namespace mbs {

class MoviePlayback;

// A counted handle to an opened movie; it may be empty ("nil"), and then every method does nothing.
// The movie stops when its last handle goes.
class Movie {
public:
    Movie() = default;
    explicit Movie(std::shared_ptr<MoviePlayback> playback) : playback_(std::move(playback)) {}

    bool IsNull() const { return !playback_; }
    void PlayMBS();  // from the beginning, once; returns at once
    void StopMBS();
    void VolumeMBS(int volume256);  // 256 is full volume

    bool IsPlaying() const;
    int DurationMs() const;
    int MixerVolume() const;  // on the mixer's 0..128 scale; 0 for an empty movie

private:
    std::shared_ptr<MoviePlayback> playback_;
};

// Byte i of a combined with byte i mod len(b) of b; a is returned unchanged for an empty b.
std::string StringXORMBS(const std::string& a, const std::string& b);
// The movie in data (a whole movie file), or an empty movie when it cannot be opened.
Movie OpenMovieFromStringMBS(const std::string& data, const std::string& name, const std::string& mime);

// Entry points are looked up by their declaration text; null for a text the kit does not know.
using EntryPoint = void (*)();
EntryPoint RuntimeLookupPluginEntrypoint(std::string_view declaration);
// Binds the entry table at start-up, at once, whether or not the sound module has loaded yet.
void InitPluginEntrypoints();
// True once bound with a kit that can play (waiting for the sound module).
bool KitStarted();

}  // namespace mbs
