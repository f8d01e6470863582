#include "moviekit/MoviePlayback.h"

#include "framework/AudioDevice.h"

#include <algorithm>

namespace mbs {

MoviePlayback::MoviePlayback(std::vector<std::uint8_t> pcm)
    : pcm_(std::move(pcm)), channel_(fw::audio::ReserveChannel()) {
    chunk_.abuf = pcm_.data();
    chunk_.alen = static_cast<Uint32>(pcm_.size());
    chunk_.volume = MIX_MAX_VOLUME;
}

// The channel is halted before the buffer it plays goes away.
MoviePlayback::~MoviePlayback() { fw::audio::ReleaseChannel(channel_); }

// Like a player's start button: a movie already playing goes on.
void MoviePlayback::Play() {
    if (channel_ >= 0 && !IsPlaying()) {
        Mix_PlayChannel(channel_, &chunk_, 0);
    }
}

void MoviePlayback::Stop() {
    if (channel_ >= 0) {
        Mix_HaltChannel(channel_);
    }
}

void MoviePlayback::SetVolume(int volume256) {
    constexpr long long kKitFullScale = 256;
    const long long mixerVolume = static_cast<long long>(volume256) * MIX_MAX_VOLUME / kKitFullScale;
    if (channel_ >= 0) {
        Mix_Volume(channel_, static_cast<int>(std::clamp<long long>(mixerVolume, 0, MIX_MAX_VOLUME)));
    }
}

bool MoviePlayback::IsPlaying() const { return channel_ >= 0 && Mix_Playing(channel_) != 0; }

int MoviePlayback::DurationMs() const { return fw::audio::DurationMs(pcm_.size()); }

int MoviePlayback::MixerVolume() const { return channel_ >= 0 ? Mix_Volume(channel_, -1) : 0; }

}  // namespace mbs
