#include "framework/AudioDevice.h"
#include "framework/Warning.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <vector>

namespace fw::audio {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkFrames = 1024;
constexpr int kChannelGrowth = 8;

enum class State { NotTried, Opened, Failed };

struct Device {
    State state = State::NotTried;
    std::vector<bool> channelTaken;
};

// Never destroyed: sounds held in statics release their channels during exit.
Device& TheDevice() {
    static Device* device = new Device;
    return *device;
}

void IgnoreSoundLibraryMessage(const char*, int, const char*, int, const char*, ...) {}

// The sound library of the system reports a missing sound card in lines of its own; the one
// warning below says all a player needs.
void QuietSystemSoundLibrary() {
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) library = dlopen("libasound.so.2", RTLD_LAZY);
    if (!library) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler")))
        set(IgnoreSoundLibraryMessage);
}

bool OpenWithCurrentDriver() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kChunkFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

bool OpenWithDummyDriver() {
    Warn("audio", std::string("no audio device could be opened (") + SDL_GetError() + "); continuing without sound");
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (OpenWithCurrentDriver()) {
        return true;
    }
    Warn("audio: silent driver", std::string("failed too: ") + SDL_GetError());
    return false;
}

}  // namespace

int Format::BytesPerFrame() const { return SDL_AUDIO_BITSIZE(sdlFormat) / 8 * channels; }

bool Open() {
    State& state = TheDevice().state;
    if (state != State::NotTried) {
        return state == State::Opened;
    }
    // Qt owns the process's signals; SDL must not install its own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    QuietSystemSoundLibrary();
    const bool opened = OpenWithCurrentDriver() || OpenWithDummyDriver();
    state = opened ? State::Opened : State::Failed;
    return opened;
}

bool IsOpen() { return TheDevice().state == State::Opened; }

Format OutputFormat() {
    Format format;
    if (IsOpen()) {
        Mix_QuerySpec(&format.frequency, &format.sdlFormat, &format.channels);
    }
    return format;
}

int ReserveChannel() {
    if (!IsOpen()) {
        return -1;
    }
    std::vector<bool>& channelTaken = TheDevice().channelTaken;
    for (std::size_t channel = 0; channel < channelTaken.size(); ++channel) {
        if (!channelTaken[channel]) {
            channelTaken[channel] = true;
            return static_cast<int>(channel);
        }
    }
    const int channel = static_cast<int>(channelTaken.size());
    channelTaken.resize(channelTaken.size() + kChannelGrowth, false);
    Mix_AllocateChannels(static_cast<int>(channelTaken.size()));
    // Every channel belongs to someone; none is free for the mixer to hand out on its own.
    Mix_ReserveChannels(static_cast<int>(channelTaken.size()));
    channelTaken[static_cast<std::size_t>(channel)] = true;
    return channel;
}

void ReleaseChannel(int channel) {
    std::vector<bool>& channelTaken = TheDevice().channelTaken;
    if (!IsOpen() || channel < 0 || static_cast<std::size_t>(channel) >= channelTaken.size()) {
        return;
    }
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MIX_MAX_VOLUME);
    channelTaken[static_cast<std::size_t>(channel)] = false;
}

int DurationMs(std::uint64_t bytes) {
    const Format format = OutputFormat();
    const std::uint64_t bytesPerSecond =
        static_cast<std::uint64_t>(format.frequency) * static_cast<std::uint64_t>(format.BytesPerFrame());
    return bytesPerSecond == 0 ? 0 : static_cast<int>(bytes * 1000 / bytesPerSecond);
}

void Close() {
    if (!IsOpen()) {
        return;
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    TheDevice() = Device{};
}

}  // namespace fw::audio
