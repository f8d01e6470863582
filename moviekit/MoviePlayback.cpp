#include "moviekit/MoviePlayback.h"

#include "moviekit/AudioDecoder.h"
#include "moviekit/AudioTrack.h"
#include "moviekit/DecodeHold.h"

#include <algorithm>

namespace mbs {
namespace {

std::size_t TuneBytes(const AudioTrack& track, const fw::audio::Format& format) {
    const auto frames = static_cast<std::size_t>(track.FramesAt(format.frequency));
    return frames * static_cast<std::size_t>(format.BytesPerFrame());
}

// The stretch of silence the mixer loops: long enough that the mixer takes few turns per buffer.
constexpr std::size_t kSilenceFrames = 1024;

// Plays the silence without owning it.
Mix_Chunk ChunkOf(std::vector<std::uint8_t>& silence) {
    Mix_Chunk chunk{};
    chunk.abuf = silence.data();
    chunk.alen = static_cast<Uint32>(silence.size());
    chunk.volume = MIX_MAX_VOLUME;
    return chunk;
}

// How many times the silence plays again after its first time, to last the whole tune; none
// without a mixer format.
int LoopsFor(std::size_t tuneBytes, std::size_t silenceBytes) {
    if (silenceBytes == 0) {
        return 0;
    }
    return static_cast<int>(std::max<std::size_t>((tuneBytes + silenceBytes - 1) / silenceBytes, 1) - 1);
}

}  // namespace

MoviePlayback::MoviePlayback(std::unique_ptr<AudioTrack> track, const fw::audio::Format& format)
    : pcm_(TuneBytes(*track, format)),
      silence_(kSilenceFrames * static_cast<std::size_t>(format.BytesPerFrame())),
      chunk_(ChunkOf(silence_)), loops_(LoopsFor(pcm_.Capacity(), silence_.size())), track_(std::move(track)),
      format_(format), decoder_(&MoviePlayback::Decode, this) {}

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
    Mix_PlayChannel(channel_.id, &chunk_, loops_);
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
