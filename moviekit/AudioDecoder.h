#pragma once
// A tune's sound track decoded into the mixer's output format, on the thread that calls it.
#include "framework/AudioDevice.h"

#include <atomic>
#include <functional>

namespace mbs {

class AudioTrack;
class PcmStream;

// Quiets the decoder library's own logging and checks that it can decode movies for the mixer.
bool PrepareDecoder(const fw::audio::Format& out);

// Fills out from the track until the track ends, out is full or cancelled turns true, publishing
// as it goes; firstSamples is called once, when the first sound has been published. Says once, on
// stderr, when the track gives no sound at all.
void DecodeTrack(AudioTrack& track, const fw::audio::Format& format, PcmStream& out, const std::atomic<bool>& cancelled,
                 const std::function<void()>& firstSamples);

}  // namespace mbs
