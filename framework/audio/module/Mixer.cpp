#include "framework/audio/module/Mixer.h"

#include "framework/audio/MixLevels.h"
#include "framework/audio/module/Limiter.h"
#include "framework/audio/module/MixerFormat.h"
#include "framework/run/Warning.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <numbers>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace fw::mixer {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkFrames = 1024;
constexpr audio::Format kFormat{kFrequency, AUDIO_S16SYS, kChannels};
constexpr int kChannelGrowth = 8;
// How long the device stays awake after the last sound: a card's word and the chime of the next
// card, moments apart, find it awake.
constexpr auto kLinger = std::chrono::seconds(2);
// How often the mixer's thread looks whether the device may sleep, or a fade has ended, while it
// is awake.
constexpr auto kIdleCheck = std::chrono::milliseconds(250);
// Long enough that a tune's stop is no click, short enough that it goes with its screen.
constexpr int kFadeFrames = kFrequency / 10;
// How long the fades may stand still, as the run ends, before the audio thread counts as stopped:
// many buffers' time, however busy the machine.
constexpr auto kStalledFade = std::chrono::seconds(1);

struct PendingStart {
    Mix_Chunk* chunk;
    int loops;
    Effect effect;
    void* context;
};

// A fade under way, on the audio thread: half a cosine down to silence, then silence.
struct Fade {
    std::atomic<int> frames{0};  // faded so far

    bool Done() const { return frames.load(std::memory_order_acquire) >= kFadeFrames; }
};

struct Channel {
    bool taken = false;
    int volume = MIX_MAX_VOLUME;
    std::optional<PendingStart> waiting;  // started while the device was not awake
    std::unique_ptr<Fade> fade;           // while the sound fades out
    std::shared_ptr<const void> sound;    // of a channel released while it faded, kept until silent
};

// Opening and closing happen without the lock, so no caller waits on them; meanwhile the device is
// Changing and no Mix_ call is made but by the mixer's thread.
enum class Device { Asleep, Changing, Awake };

// The mixer's thread is SDL's own, which frees what SDL keeps per thread when it ends; it makes
// every call that opens or closes the device, from starting the driver to stopping it.
struct Mixer {
    std::mutex lock;
    std::condition_variable changed;
    SDL_Thread* keeper = nullptr;
    bool answered = false;  // the keeper has started the driver, or failed to
    bool running = false;
    bool failed = false;
    bool stopping = false;
    bool keepAwake = false;
    Device device = Device::Asleep;
    std::vector<Channel> channels;
    Clock::time_point lastHeard;
    Limiter limiter{kFrequency, kChannels, static_cast<double>(MIX_MAX_VOLUME) / levels::kMixHeadroomVolume};
    std::atomic<void (*)()> limiterResetObserver{nullptr};
};

// Never destroyed: sounds held in statics release their channels during exit.
Mixer& TheMixer() {
    static Mixer* mixer = new Mixer;
    return *mixer;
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

void Limit(void* limiter, Uint8* stream, int length) {
    static_cast<Limiter*>(limiter)->Process(reinterpret_cast<std::int16_t*>(stream),
                                            static_cast<std::size_t>(std::max(length, 0)) / sizeof(std::int16_t));
}

void FadeEffect(int, void* stream, int length, void* context) {
    auto& fade = *static_cast<Fade*>(context);
    auto* samples = static_cast<std::int16_t*>(stream);
    const std::size_t count = static_cast<std::size_t>(std::max(length, 0)) / sizeof(std::int16_t);
    int faded = fade.frames.load(std::memory_order_relaxed);
    for (std::size_t frame = 0; frame + kChannels <= count; frame += kChannels, ++faded) {
        const double progress = std::min(1.0, static_cast<double>(faded) / kFadeFrames);
        const double gain = 0.5 * (1.0 + std::cos(std::numbers::pi * progress));
        for (std::size_t i = frame; i < frame + kChannels; ++i)
            samples[i] = static_cast<std::int16_t>(std::lround(samples[i] * gain));
    }
    fade.frames.store(std::min(faded, kFadeFrames), std::memory_order_release);
}

// The limiter starts afresh while no audio thread runs: SDL_mixer keeps the post-mix hook across a
// close, so from the moment the device opens its thread may be running the limiter.
void ResetLimiter(Mixer& mixer) {
    mixer.limiter.Reset();
    if (const auto observe = mixer.limiterResetObserver.load()) observe();
}

// Always in the one format, whatever the device's own: SDL converts, and every sound converted
// before the device slept still fits it after it woke. The channels are added with room to spare,
// and the limiter takes the sum back to its level.
bool OpenDevice() {
    Mixer& mixer = TheMixer();
    ResetLimiter(mixer);
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kChannels, kChunkFrames, nullptr, 0) != 0) return false;
    Mix_MasterVolume(levels::kMixHeadroomVolume);
    Mix_SetPostMix(Limit, &mixer.limiter);
    return true;
}

bool StartDriver() { return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0; }

bool OpenOnDummyDriver() {
    Warn("audio", std::string("no audio device could be opened (") + SDL_GetError() + "); continuing without sound");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (StartDriver() && OpenDevice()) return true;
    Warn("audio: silent driver", std::string("failed too: ") + SDL_GetError());
    return false;
}

bool ValidChannel(const Mixer& mixer, int channel) {
    return channel >= 0 && static_cast<std::size_t>(channel) < mixer.channels.size();
}

bool PlayingNow(const Mixer& mixer, int channel) {
    const Channel& state = mixer.channels[static_cast<std::size_t>(channel)];
    return state.waiting || (mixer.device == Device::Awake && Mix_Playing(channel) != 0);
}

int CountPlaying(const Mixer& mixer) {
    int playing = 0;
    for (int channel = 0; channel < static_cast<int>(mixer.channels.size()); ++channel)
        playing += PlayingNow(mixer, channel) ? 1 : 0;
    return playing;
}

bool AnyWaiting(const Mixer& mixer) {
    return std::any_of(mixer.channels.begin(), mixer.channels.end(), [](const Channel& c) { return c.waiting; });
}

// Every channel belongs to someone; none is free for the mixer to hand out on its own.
void AllocateChannels(const Mixer& mixer) {
    const int count = static_cast<int>(mixer.channels.size());
    Mix_AllocateChannels(count);
    Mix_ReserveChannels(count);
}

// The channel falls silent at once, and no effect of its sound before, a fade included, stays.
void HaltOnDevice(Channel& state, int channel) {
    Mix_HaltChannel(channel);
    Mix_UnregisterAllEffects(channel);
    state.fade.reset();
}

void StartOnDevice(Channel& state, int channel, const PendingStart& start) {
    HaltOnDevice(state, channel);
    if (start.effect != nullptr) Mix_RegisterEffect(channel, start.effect, nullptr, start.context);
    Mix_PlayChannel(channel, start.chunk, start.loops);
}

// Only a sound that is heard fades; it goes on counting as mixed, so the device stays awake for it.
bool StartFade(const Mixer& mixer, Channel& state, int channel) {
    if (mixer.device != Device::Awake || Mix_Playing(channel) == 0) return false;
    if (!state.fade) {
        state.fade = std::make_unique<Fade>();
        Mix_RegisterEffect(channel, FadeEffect, nullptr, state.fade.get());
    }
    return true;
}

void Free(Channel& state, int channel, bool awake) {
    if (awake) {
        HaltOnDevice(state, channel);
        Mix_Volume(channel, MIX_MAX_VOLUME);
    }
    state = Channel{};
}

// Halts the channels whose fade has ended, and frees those released meanwhile.
void EndFades(Mixer& mixer) {
    for (int channel = 0; channel < static_cast<int>(mixer.channels.size()); ++channel) {
        Channel& state = mixer.channels[static_cast<std::size_t>(channel)];
        if (!state.fade || (!state.fade->Done() && Mix_Playing(channel) != 0)) continue;
        if (state.sound)
            Free(state, channel, true);
        else
            HaltOnDevice(state, channel);
    }
}

// The device is opened again as it was: its channels, their volumes, and the sounds that waited.
void Wake(Mixer& mixer, std::unique_lock<std::mutex>& guard) {
    mixer.device = Device::Changing;
    guard.unlock();
    const bool opened = OpenDevice() || OpenOnDummyDriver();
    guard.lock();
    if (!opened) {
        mixer.device = Device::Asleep;
        mixer.running = false;
        mixer.failed = true;
        for (Channel& channel : mixer.channels) channel.waiting.reset();
        mixer.changed.notify_all();
        return;
    }
    mixer.device = Device::Awake;
    AllocateChannels(mixer);
    for (int channel = 0; channel < static_cast<int>(mixer.channels.size()); ++channel) {
        Channel& state = mixer.channels[static_cast<std::size_t>(channel)];
        Mix_Volume(channel, state.volume);
        if (state.waiting) StartOnDevice(state, channel, *state.waiting);
        state.waiting.reset();
    }
    mixer.lastHeard = Clock::now();
    mixer.changed.notify_all();
}

// Only once nothing plays: the audio thread then runs no effect, and nothing starts while the
// device closes, since a start meanwhile waits for the next wake.
void Sleep(Mixer& mixer, std::unique_lock<std::mutex>& guard) {
    mixer.device = Device::Changing;
    guard.unlock();
    Mix_CloseAudio();
    guard.lock();
    mixer.device = Device::Asleep;
}

bool MaySleep(Mixer& mixer) {
    const Clock::time_point now = Clock::now();
    if (mixer.keepAwake || CountPlaying(mixer) > 0) {
        mixer.lastHeard = now;
        return false;
    }
    return now - mixer.lastHeard >= kLinger;
}

// The frames faded so far on every channel that still fades; none when nothing does.
std::optional<long> FadeProgress(const Mixer& mixer) {
    if (mixer.device != Device::Awake) return std::nullopt;
    std::optional<long> progress;
    for (const Channel& channel : mixer.channels) {
        if (channel.fade && !channel.fade->Done())
            progress = progress.value_or(0) + channel.fade->frames.load(std::memory_order_acquire);
    }
    return progress;
}

// A tune fading out as the run ends is heard to its end, not cut, however slowly a busy machine
// mixes it; the wait ends should the fades stand still, in case the audio thread has stopped.
void WaitForFades(Mixer& mixer, std::unique_lock<std::mutex>& guard) {
    std::optional<long> seen = FadeProgress(mixer);
    for (auto moved = Clock::now(); seen && Clock::now() - moved < kStalledFade;) {
        guard.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        guard.lock();
        const std::optional<long> now = FadeProgress(mixer);
        if (now != seen) moved = Clock::now();
        seen = now;
    }
}

// Starts the driver and opens the device (Start waits for that meanwhile), then opens and closes
// the device as sounds come and go, and closes it and the driver at the end.
int KeepDevice(void*) {
    Mixer& mixer = TheMixer();
    const bool started = (StartDriver() && OpenDevice()) || OpenOnDummyDriver();
    std::unique_lock<std::mutex> guard(mixer.lock);
    mixer.answered = true;
    mixer.running = started;
    mixer.device = started ? Device::Awake : Device::Asleep;
    mixer.lastHeard = Clock::now();
    if (started) AllocateChannels(mixer);
    mixer.changed.notify_all();
    while (!mixer.stopping && mixer.running) {
        if (mixer.device == Device::Asleep) {
            mixer.changed.wait(guard, [&] { return mixer.stopping || mixer.keepAwake || AnyWaiting(mixer); });
            if (!mixer.stopping) Wake(mixer, guard);
        } else {
            mixer.changed.wait_for(guard, kIdleCheck);
            if (mixer.device == Device::Awake) EndFades(mixer);
            if (!mixer.stopping && MaySleep(mixer)) Sleep(mixer, guard);
        }
    }
    if (mixer.device == Device::Awake) Sleep(mixer, guard);
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return 0;
}

}  // namespace

bool Start() {
    Mixer& mixer = TheMixer();
    std::unique_lock<std::mutex> guard(mixer.lock);
    if (mixer.running || mixer.failed) return mixer.running;
    // Qt owns the process's signals; SDL must not install its own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    QuietSystemSoundLibrary();
    ChooseConverters();
    mixer.answered = false;
    mixer.stopping = false;
    mixer.keeper = SDL_CreateThread(KeepDevice, "mixer", nullptr);
    if (mixer.keeper == nullptr) {
        Warn("audio",
             std::string("the mixer's thread could not start (") + SDL_GetError() + "); continuing without sound");
    } else {
        mixer.changed.wait(guard, [&] { return mixer.answered; });
    }
    mixer.failed = !mixer.running;
    return mixer.running;
}

bool Started() {
    Mixer& mixer = TheMixer();
    const std::lock_guard<std::mutex> guard(mixer.lock);
    return mixer.running;
}

void Stop() {
    Mixer& mixer = TheMixer();
    std::unique_lock<std::mutex> guard(mixer.lock);
    WaitForFades(mixer, guard);
    SDL_Thread* keeper = std::exchange(mixer.keeper, nullptr);
    mixer.stopping = true;
    mixer.changed.notify_all();
    guard.unlock();
    SDL_WaitThread(keeper, nullptr);
    guard.lock();
    mixer.running = false;
    mixer.failed = false;
    mixer.channels.clear();
}

audio::Format OutputFormat() { return Started() ? kFormat : audio::Format{}; }

int ReserveChannel() {
    Mixer& mixer = TheMixer();
    const std::lock_guard<std::mutex> guard(mixer.lock);
    if (!mixer.running) return -1;
    const auto free =
        std::find_if(mixer.channels.begin(), mixer.channels.end(), [](const Channel& c) { return !c.taken; });
    const int channel = static_cast<int>(free - mixer.channels.begin());
    if (free == mixer.channels.end()) {
        mixer.channels.resize(mixer.channels.size() + kChannelGrowth);
        if (mixer.device == Device::Awake) AllocateChannels(mixer);
    }
    mixer.channels[static_cast<std::size_t>(channel)].taken = true;
    return channel;
}

void ReleaseChannel(int channel, std::shared_ptr<const void> sound) {
    Mixer& mixer = TheMixer();
    const std::lock_guard<std::mutex> guard(mixer.lock);
    if (!ValidChannel(mixer, channel)) return;
    Channel& state = mixer.channels[static_cast<std::size_t>(channel)];
    state.waiting.reset();
    if (sound && StartFade(mixer, state, channel)) {
        state.sound = std::move(sound);
        return;
    }
    Free(state, channel, mixer.device == Device::Awake);
}

void Play(int channel, Mix_Chunk& chunk, int loops, Effect effect, void* context) {
    Mixer& mixer = TheMixer();
    const std::lock_guard<std::mutex> guard(mixer.lock);
    if (!mixer.running || !ValidChannel(mixer, channel)) return;
    const PendingStart start{&chunk, loops, effect, context};
    mixer.lastHeard = Clock::now();
    if (mixer.device == Device::Awake) {
        StartOnDevice(mixer.channels[static_cast<std::size_t>(channel)], channel, start);
        return;
    }
    mixer.channels[static_cast<std::size_t>(channel)].waiting = start;
    mixer.changed.notify_all();
}

namespace {

// A start that waits for the device is dropped, and what sounds stops as stopSounding says.
void StopChannel(int channel, void (*stopSounding)(Mixer&, Channel&, int)) {
    Mixer& mixer = TheMixer();
    const std::lock_guard<std::mutex> guard(mixer.lock);
    if (!ValidChannel(mixer, channel)) return;
    Channel& state = mixer.channels[static_cast<std::size_t>(channel)];
    state.waiting.reset();
    stopSounding(mixer, state, channel);
}

}  // namespace

void Halt(int channel) {
    StopChannel(channel, [](Mixer& mixer, Channel& state, int id) {
        if (mixer.device == Device::Awake) HaltOnDevice(state, id);
    });
}

void FadeOut(int channel) {
    StopChannel(channel, [](Mixer& mixer, Channel& state, int id) { StartFade(mixer, state, id); });
}

bool Playing(int channel) {
    Mixer& mixer = TheMixer();
    const std::lock_guard<std::mutex> guard(mixer.lock);
    return ValidChannel(mixer, channel) && PlayingNow(mixer, channel) &&
           !mixer.channels[static_cast<std::size_t>(channel)].fade;
}

int MixingCount() {
    Mixer& mixer = TheMixer();
    const std::lock_guard<std::mutex> guard(mixer.lock);
    return mixer.device == Device::Awake ? CountPlaying(mixer) : 0;
}

std::vector<int> MixingLengthsMs() {
    Mixer& mixer = TheMixer();
    const std::lock_guard<std::mutex> guard(mixer.lock);
    std::vector<int> lengths;
    if (mixer.device != Device::Awake) return lengths;
    for (int channel = 0; channel < static_cast<int>(mixer.channels.size()); ++channel)
        if (Mix_Playing(channel) != 0) lengths.push_back(kFormat.DurationMs(Mix_GetChunk(channel)->alen));
    return lengths;
}

void SetVolume(int channel, int volume) {
    Mixer& mixer = TheMixer();
    const std::lock_guard<std::mutex> guard(mixer.lock);
    if (!ValidChannel(mixer, channel)) return;
    const int clamped = std::clamp(volume, 0, MIX_MAX_VOLUME);
    mixer.channels[static_cast<std::size_t>(channel)].volume = clamped;
    if (mixer.device == Device::Awake) Mix_Volume(channel, clamped);
}

int Volume(int channel) {
    Mixer& mixer = TheMixer();
    const std::lock_guard<std::mutex> guard(mixer.lock);
    return ValidChannel(mixer, channel) ? mixer.channels[static_cast<std::size_t>(channel)].volume : 0;
}

void ObserveLimiterResets(void (*observer)()) { TheMixer().limiterResetObserver = observer; }

void KeepAwake(bool awake) {
    Mixer& mixer = TheMixer();
    std::unique_lock<std::mutex> guard(mixer.lock);
    mixer.keepAwake = awake;
    mixer.changed.notify_all();
    if (awake) mixer.changed.wait(guard, [&] { return mixer.device == Device::Awake || !mixer.running; });
}

}  // namespace fw::mixer
