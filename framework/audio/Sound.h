#pragma once
// Sounds played through the mixer, and speech. An absent sound (a default-constructed one, or one
// whose file could not be loaded) is silent: it plays nothing, never reports playing, and stops
// without effect. A sound is decoded, which needs the sound module, when it is first played or its
// length or absence is asked: one never played is not playing, so asking that or stopping it never
// waits for the module, not even as the run ends. While the module is still loading after its few
// seconds' wait, a sound is silent and absent for now: it is decoded once the module has loaded.
// The handles of one sound are used on one thread at a time.
#include <memory>
#include <string>

namespace fw {

class Sound {
public:
    Sound() = default;
    // The WAV file at that path, read now and decoded when first needed; an absent sound (with one
    // warning line on stderr) when it cannot be read, or when it then cannot be decoded.
    static Sound FromFile(const std::string& path);

    void Play() const;  // starts the sound and returns at once; restarts it if playing
    bool IsPlaying() const;
    void Stop() const;
    bool IsNull() const;
    int LengthMs() const;  // 0 for an absent sound

    // Two handles are equal when they share one loaded sound.
    bool operator==(const Sound& other) const { return source_ == other.source_; }

    struct Data;  // a decoded sound, made by the sound module

private:
    struct Source;
    explicit Sound(std::shared_ptr<Source> source) : source_(std::move(source)) {}
    // Decodes the sound at the first call; null when it is absent.
    Data* Decoded() const;
    std::shared_ptr<Source> source_;
};

// Polls the sound while letting the event loop run (user input excluded) until it has finished,
// or until its length plus one second has passed.
void WaitUntilSoundEnds(const Sound& sound);

// Speaks text; returns at once. Without interrupt, it waits for the word being spoken, taking the
// place of any word that waits already: that one is never said.
void Speak(const std::string& text, bool interrupt = false);
bool IsSpeaking();

}  // namespace fw
