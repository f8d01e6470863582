#include "moviekit/TunePlayback.h"

#include "moviekit/AudioDecoder.h"
#include "moviekit/AudioTrack.h"
#include "moviekit/DecodeHold.h"
#include "moviekit/Seams.h"

#include <algorithm>

#include <pthread.h>

namespace mbs {
namespace {

std::size_t TuneBytes(const AudioTrack& track, const fw::audio::Format& format) {
    const auto frames = static_cast<std::size_t>(track.FramesAt(format.frequency));
    return frames * static_cast<std::size_t>(format.BytesPerFrame());
}

// Two seconds ahead of the mixer: a busy machine's decode thread can fall that far behind before
// a gap is heard.
std::size_t RingBytes(const fw::audio::Format& format) {
    constexpr std::size_t kRingSeconds = 2;
    return kRingSeconds * static_cast<std::size_t>(format.frequency) * static_cast<std::size_t>(format.BytesPerFrame());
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

TunePlayback::Sound::Sound(std::size_t ringBytes, std::size_t tuneBytes, std::size_t silenceBytes)
    : pcm(ringBytes, tuneBytes), silence(silenceBytes), chunk(ChunkOf(silence)) {}

TunePlayback::TunePlayback(std::unique_ptr<AudioTrack> track, const fw::audio::Format& format)
    : sound_(std::make_shared<Sound>(RingBytes(format), TuneBytes(*track, format),
                                     kSilenceFrames * static_cast<std::size_t>(format.BytesPerFrame()))),
      pcm_(sound_->pcm),
      loops_(LoopsFor(pcm_.Total(), sound_->silence.size())),
      channel_(sound_),
      track_(std::move(track)),
      format_(format),
      decoder_(&TunePlayback::Decode, this) {
    // Named here rather than by the thread itself, so the name is there before the thread runs.
    pthread_setname_np(decoder_.native_handle(), seams::kDecodeThreadName);
}

TunePlayback::~TunePlayback() {
    cancelled_ = true;
    WakeHeldDecodes();
    pcm_.Wake();
    decoder_.join();
}

// Passes over the track, each into the ring as the mixer makes room, until the movie goes.
void TunePlayback::Decode() {
    WaitWhileDecodingHeld(cancelled_);
    TrackDecoder decoder(*track_, format_);
    for (unsigned pass = 0;;) {
        // The movie goes, or a Play has asked for the tune from its start again.
        const auto passEnds = [&] { return cancelled_ || pass_.load() != pass; };
        decoder.DecodeInto(pcm_, passEnds, [&] { SoundArrived(pass); });
        SoundArrived(pass);  // also when there was none: a waiting Play gives up
        pcm_.WaitUntil(passEnds);
        if (cancelled_) {
            return;
        }
        pass = pass_.load();
        decoder.Rewind();
        pcm_.Restart();  // the channel is halted, and stays so until this pass's first sound
    }
}

void TunePlayback::SoundArrived(unsigned pass) {
    const std::lock_guard<std::mutex> guard(lock_);
    if (started_ || pass != pass_) {
        return;
    }
    started_ = true;
    if (startWhenReady_) {
        startWhenReady_ = false;
        StartChannel();
    }
}

void TunePlayback::Play() {
    const std::lock_guard<std::mutex> guard(lock_);
    if (channel_.id < 0 || startWhenReady_ || fw::mixer::Playing(channel_.id)) {
        return;
    }
    if (started_ && pcm_.Untouched()) {
        StartChannel();
        return;
    }
    if (started_) {                    // played before: the ring has moved on, so the decode starts over
        fw::mixer::Halt(channel_.id);  // a fade still under way reads the ring no more
        started_ = false;
        ++pass_;
        pcm_.Wake();
    }
    startWhenReady_ = true;
}

// The mixer drops a channel's effects when it stops playing, so each start hooks MixIn in again.
void TunePlayback::StartChannel() {
    if (pcm_.Written() == 0) {
        return;
    }
    fw::mixer::Play(channel_.id, sound_->chunk, loops_, &TunePlayback::MixIn, sound_.get());
}

void TunePlayback::Stop() {
    const std::lock_guard<std::mutex> guard(lock_);
    startWhenReady_ = false;
    fw::mixer::FadeOut(channel_.id);
}

void TunePlayback::SetVolume(int volume256) {
    constexpr long long kKitFullScale = 256;
    const long long mixerVolume = static_cast<long long>(volume256) * MIX_MAX_VOLUME / kKitFullScale;
    fw::mixer::SetVolume(channel_.id, static_cast<int>(std::clamp<long long>(mixerVolume, 0, MIX_MAX_VOLUME)));
}

bool TunePlayback::IsPlaying() const {
    const std::lock_guard<std::mutex> guard(lock_);
    return channel_.id >= 0 && (startWhenReady_ || fw::mixer::Playing(channel_.id));
}

int TunePlayback::DurationMs() const { return format_.DurationMs(pcm_.Total()); }

int TunePlayback::MixerVolume() const { return fw::mixer::Volume(channel_.id); }

// On the mixer's thread, with its lock held: the tune's next sound, in place of the silence the
// channel plays.
void TunePlayback::MixIn(int, void* stream, int length, void* sound) {
    static_cast<Sound*>(sound)->pcm.TakeInto(
        {static_cast<std::uint8_t*>(stream), static_cast<std::size_t>(std::max(length, 0))});
}

}  // namespace mbs
