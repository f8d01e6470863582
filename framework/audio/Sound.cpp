#include "framework/audio/Sound.h"

#include "framework/audio/SoundModuleLoader.h"
#include "framework/files/RegularFile.h"
#include "framework/run/Warning.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <optional>

namespace fw {

// The file's bytes until the sound is first needed, then what they decoded to.
struct Sound::Source {
    std::string path;
    std::optional<std::string> bytes;
    std::shared_ptr<Data> decoded;
};

// The file is read at once, so that the first call of a sound's accessor is its one look at it.
Sound Sound::FromFile(const std::string& path) {
    // Ten seconds at the highest rate a sound may have (7.3 MiB), with room for the file's other parts.
    constexpr std::uint64_t kMaxSoundBytes = 8ull << 20;
    RegularFile file(path);
    std::optional<std::string> bytes = file.ReadAll(kMaxSoundBytes);
    if (!bytes) {
        Warn(path, file.Missing() ? "not loaded: the file is missing" : file.Problem());
        return Sound();
    }
    return Sound(std::make_shared<Source>(Source{path, std::move(bytes), nullptr}));
}

// Without any sound (no module, or no audio at all) the reason has been said once already. While
// the module still loads the bytes are kept, to be decoded once it has.
Sound::Data* Sound::Decoded() const {
    if (!source_) return nullptr;
    if (source_->bytes) {
        const sound_module::Outcome module = sound_module::LoadedOrStillLoading();
        if (module.stillLoading) return nullptr;
        const std::string bytes = std::move(*source_->bytes);
        source_->bytes.reset();
        if (module.api != nullptr && module.api->start())
            source_->decoded = module.api->soundFromWav(bytes, source_->path);
    }
    return source_->decoded.get();
}

void Sound::Play() const {
    if (Data* data = Decoded()) data->Play();
}

bool Sound::IsPlaying() const { return source_ && source_->decoded && source_->decoded->IsPlaying(); }

void Sound::Stop() const {
    if (source_ && source_->decoded) source_->decoded->Stop();
}

bool Sound::IsNull() const { return Decoded() == nullptr; }

int Sound::LengthMs() const {
    const Data* data = Decoded();
    return data ? data->LengthMs() : 0;
}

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
