#pragma once
// Sounds played through the mixer, and speech. An absent sound (a default-constructed one, or one
// whose file could not be loaded) is silent: it plays nothing, never reports playing, and stops
// without effect.
#include <memory>
#include <string>

namespace fw {

class Sound {
public:
    Sound() = default;
    // The WAV file at that path, or an absent sound (with one warning line on stderr) on failure.
    static Sound FromFile(const std::string& path);

    void Play() const;  // starts the sound and returns at once; restarts it if playing
    bool IsPlaying() const;
    void Stop() const;
    bool IsNull() const { return !data_; }
    int LengthMs() const;  // 0 for an absent sound

    // Two handles are equal when they share one loaded sound.
    bool operator==(const Sound& other) const { return data_ == other.data_; }

    struct Data;

private:
    explicit Sound(std::shared_ptr<Data> data) : data_(std::move(data)) {}
    std::shared_ptr<Data> data_;
};

// Polls the sound while letting the event loop run (user input excluded) until it has finished,
// or until its length plus one second has passed.
void WaitUntilSoundEnds(const Sound& sound);

// Speaks text; returns at once. Without interrupt, it waits for the word being spoken, taking the
// place of any word that waits already: that one is never said.
void Speak(const std::string& text, bool interrupt = false);
bool IsSpeaking();

}  // namespace fw
