#pragma once
// The sound module: the program's own plug-in that holds everything built on SDL2_mixer, espeak-ng
// and FFmpeg (sounds, speech, the audio device and the movie kit's player). Those libraries take
// longer to map than the first window takes to paint, so the program loads the module on a thread
// of its own once that window is shown. This header is what the framework and the module hand each
// other; both are built together, so C++ types cross between them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/audio/AudioDevice.h"
#include "framework/audio/Sound.h"
#include "framework/audio/SpeechSynthesis.h"

namespace fw {

// A loaded sound, played on a mixer channel of its own.
struct Sound::Data {
    virtual ~Data() = default;
    virtual void Play() = 0;
    virtual bool IsPlaying() const = 0;
    virtual void Stop() = 0;
    virtual int LengthMs() const = 0;
};

}  // namespace fw

namespace fw::sound_module {

// Heads each table of entries the module hands the program. A module of another build may lay its
// tables out otherwise, so the program refuses a table whose stamp differs from its own before it
// uses any entry of it. Raise the version when a table changes but keeps its size.
struct TableStamp {
    std::uint32_t version;
    std::uint32_t size;

    bool operator==(const TableStamp&) const = default;
};
inline constexpr std::uint32_t kTablesVersion = 1;
template <typename Table>
constexpr TableStamp StampOf() {
    return {kTablesVersion, sizeof(Table)};
}

// What the module may use of the program.
struct Host {
    void (*warn)(const std::string& subject, const std::string& reason);
    std::string applicationName;  // how the sound server names the program's stream
};

struct Api {
    TableStamp stamp;  // StampOf<Api>(); first in every build
    // Starts the audio (on SDL's dummy driver, with one warning, when no device opens) and the speech
    // synthesiser; false when even the dummy driver fails.
    bool (*start)();
    void (*close)();
    audio::Format (*outputFormat)();
    int (*channelsMixing)();
    std::vector<int> (*mixingLengthsMs)();
    void (*keepDeviceAwake)(bool awake);
    // The WAV file's bytes as a sound; null, with one warning naming the file, when they hold none.
    std::shared_ptr<Sound::Data> (*soundFromWav)(const std::string& bytes, const std::string& path);
    // Speech: the text takes the place of any word waiting (what plays is dropped too when
    // interrupting); move the queue on when the channel is free. Both answer whether an utterance
    // still waits its turn.
    bool (*speak)(const std::string& text, bool interrupt);
    bool (*moveSpeechOn)();
    void (*dropWaitingSpeech)();
    bool (*isSpeaking)();
    speech::Pcm (*synthesise)(const std::string& text);
    std::string (*phonemes)(const std::string& text);
};

// The module's one entry, looked up by this name: it keeps host for the rest of the run.
inline constexpr char kEntryName[] = "matchgame_sound_module";
using Entry = const Api* (*)(const Host* host);

}  // namespace fw::sound_module
