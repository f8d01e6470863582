#include "moviekit/MoviePlayback.h"

#include "moviekit/AudioDecoder.h"
#include "moviekit/AudioTrack.h"
#include "moviekit/DecodeHold.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>

namespace mbs {
namespace {

std::size_t TuneBytes(const AudioTrack& track, const fw::audio::Format& format) {
    const auto frames = static_cast<std::size_t>(track.FramesAt(format.frequency));
    return frames * static_cast<std::size_t>(format.BytesPerFrame());
}

// Plays the silence without owning it.
Mix_Chunk ChunkOf(std::uint8_t* silence, std::size_t bytes) {
    Mix_Chunk chunk{};
    chunk.abuf = silence;
    chunk.alen = static_cast<Uint32>(bytes);
    chunk.volume = MIX_MAX_VOLUME;
    return chunk;
}

}  // namespace

MoviePlayback::Silence::Silence(std::size_t bytes)
    : pages_(mmap(nullptr, std::max<std::size_t>(bytes, 1), PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)),
      bytes_(std::max<std::size_t>(bytes, 1)) {
    if (pages_ == MAP_FAILED) {
        throw std::bad_alloc();
    }
}

MoviePlayback::Silence::~Silence() { munmap(pages_, bytes_); }

MoviePlayback::MoviePlayback(std::unique_ptr<AudioTrack> track, const fw::audio::Format& format)
    : pcm_(TuneBytes(*track, format)), silence_(pcm_.Capacity()), chunk_(ChunkOf(silence_.Data(), pcm_.Capacity())),
      track_(std::move(track)), format_(format), decoder_(&MoviePlayback::Decode, this) {}

MoviePlayback::~MoviePlayback() {
    cancelled_ = true;
    WakeHeldDecodes();
    decoder_.join();
}

void MoviePlayback::Decode() {
    WaitWhileDecodingHeld(cancelled_);
    if (!cancelled_) {
        DecodeTrack(*track_, format_, pcm_, cancelled_, [this] { SoundArrived(); });
    }
    track_.reset();  // the movie's bytes and the demuxer are not needed for playing
    SoundArrived();  // also when there was none: a waiting Play gives up
}

void MoviePlayback::SoundArrived() {
    const std::lock_guard<std::mutex> guard(lock_);
    if (started_) {
        return;
    }
    started_ = true;
    if (startWhenReady_) {
        startWhenReady_ = false;
        StartChannel();
    }
}

// Like a player's start button: a movie already playing goes on.
void MoviePlayback::Play() {
    const std::lock_guard<std::mutex> guard(lock_);
    if (channel_.id < 0 || startWhenReady_ || Mix_Playing(channel_.id) != 0) {
        return;
    }
    if (started_) {
        StartChannel();
    } else {
        startWhenReady_ = true;
    }
}

// The mixer drops a channel's effects when it stops playing, so each start hooks MixIn in again.
void MoviePlayback::StartChannel() {
    if (pcm_.Published() == 0) {
        return;
    }
    playhead_ = 0;
    Mix_UnregisterAllEffects(channel_.id);
    Mix_RegisterEffect(channel_.id, &MoviePlayback::MixIn, nullptr, this);
    Mix_PlayChannel(channel_.id, &chunk_, 0);
}

void MoviePlayback::Stop() {
    const std::lock_guard<std::mutex> guard(lock_);
    startWhenReady_ = false;
    if (channel_.id >= 0) {
        Mix_HaltChannel(channel_.id);
    }
}

void MoviePlayback::SetVolume(int volume256) {
    constexpr long long kKitFullScale = 256;
    const long long mixerVolume = static_cast<long long>(volume256) * MIX_MAX_VOLUME / kKitFullScale;
    if (channel_.id >= 0) {
        Mix_Volume(channel_.id, static_cast<int>(std::clamp<long long>(mixerVolume, 0, MIX_MAX_VOLUME)));
    }
}

bool MoviePlayback::IsPlaying() const {
    const std::lock_guard<std::mutex> guard(lock_);
    return channel_.id >= 0 && (startWhenReady_ || Mix_Playing(channel_.id) != 0);
}

int MoviePlayback::DurationMs() const { return fw::audio::DurationMs(pcm_.Capacity()); }

int MoviePlayback::MixerVolume() const { return channel_.id >= 0 ? Mix_Volume(channel_.id, -1) : 0; }

// On the mixer's thread, with its lock held: the tune's sound at the playhead, in place of the
// silence the channel plays.
void MoviePlayback::MixIn(int, void* stream, int length, void* self) {
    auto& movie = *static_cast<MoviePlayback*>(self);
    const auto bytes = static_cast<std::size_t>(std::max(length, 0));
    movie.pcm_.CopyOut(movie.playhead_.fetch_add(bytes), {static_cast<std::uint8_t*>(stream), bytes});
}

}  // namespace mbs
