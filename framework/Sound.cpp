#include "framework/Sound.h"

#include "framework/RegularFile.h"
#include "framework/SoundModuleLoader.h"
#include "framework/Warning.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace fw {

// Without any sound (no module, or no audio at all) the reason has been said once already.
Sound Sound::FromFile(const std::string& path) {
    // Ten seconds at the highest rate a sound may have (7.3 MiB), with room for the file's other parts.
    constexpr std::uint64_t kMaxSoundBytes = 8ull << 20;
    const sound_module::Api* api = sound_module::Loaded();
    if (api == nullptr || !api->start()) {
        return Sound();
    }
    RegularFile file(path);
    const auto bytes = file.ReadAll(kMaxSoundBytes);
    if (!bytes) {
        Warn(path, file.Missing() ? "not loaded: the file is missing" : file.Problem());
        return Sound();
    }
    return Sound(api->soundFromWav(*bytes, path));
}

void Sound::Play() const {
    if (data_) data_->Play();
}

bool Sound::IsPlaying() const { return data_ && data_->IsPlaying(); }

void Sound::Stop() const {
    if (data_) data_->Stop();
}

int Sound::LengthMs() const { return data_ ? data_->LengthMs() : 0; }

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
