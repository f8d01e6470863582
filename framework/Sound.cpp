#include "framework/Sound.h"

#include "framework/AudioDevice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <SDL.h>
#include <SDL_mixer.h>

#include "framework/RegularFile.h"
#include "framework/Warning.h"

namespace fw {

// A loaded sound and the mixer channel it plays on, reserved at its first Play.
struct Sound::Data {
    explicit Data(Mix_Chunk* loaded) : chunk(loaded) {}
    ~Data() {
        audio::ReleaseChannel(channel);
        Mix_FreeChunk(chunk);
    }
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;

    Mix_Chunk* chunk;
    int channel = -1;
};

Sound Sound::FromFile(const std::string& path) {
    constexpr std::uint64_t kMaxSoundBytes = 64ull << 20;
    if (!audio::Open()) {
        Warn(path, "not loaded: no audio output");
        return Sound();
    }
    RegularFile file(path);
    const auto bytes = file.ReadAll(kMaxSoundBytes);
    if (!bytes) {
        Warn(path, file.Missing() ? "not loaded: the file is missing" : file.Problem());
        return Sound();
    }
    // Data shorter than the header says makes a broken file, not a shorter sound.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    if (chunk == nullptr) {
        Warn(path, std::string("not loaded: ") + Mix_GetError());
        return Sound();
    }
    return Sound(std::make_shared<Data>(chunk));
}

void Sound::Play() const {
    if (!data_) {
        return;
    }
    if (data_->channel < 0) {
        data_->channel = audio::ReserveChannel();
    }
    if (data_->channel >= 0) {
        Mix_PlayChannel(data_->channel, data_->chunk, 0);
    }
}

bool Sound::IsPlaying() const { return data_ && data_->channel >= 0 && Mix_Playing(data_->channel) != 0; }

void Sound::Stop() const {
    if (data_ && data_->channel >= 0) {
        Mix_HaltChannel(data_->channel);
    }
}

int Sound::LengthMs() const { return data_ ? audio::DurationMs(data_->chunk->alen) : 0; }

void WaitUntilSoundEnds(const Sound& sound) {
    constexpr int kGraceMs = 1000;
    constexpr int kPollMs = 5;
    const qint64 limitMs = sound.LengthMs() + kGraceMs;
    QElapsedTimer clock;
    clock.start();
    while (sound.IsPlaying() && clock.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(kPollMs);
    }
}

}  // namespace fw
