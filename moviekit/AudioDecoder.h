#pragma once
// A tune's sound track decoded into the mixer's output format, on the thread that calls it.
#include "framework/audio/AudioDevice.h"
#include "moviekit/FfmpegHandles.h"
#include "moviekit/Resampler.h"

#include <functional>
#include <optional>

struct AVFrame;
struct AVPacket;

namespace mbs {

class AudioTrack;
class PcmStream;

// Quiets the decoder library's own logging and checks that it can decode movies for the mixer.
bool PrepareDecoder(const fw::audio::Format& out);

class TrackDecoder {
public:
    TrackDecoder(AudioTrack& track, const fw::audio::Format& format);

    // One pass from where the track stands: decodes into out, waiting for room there, until the
    // track ends, out holds the tune's whole stated length or stop turns true. firstSamples is
    // called once the pass's first sound is in out. Says once, on stderr, when the track gives no
    // sound at all.
    void DecodeInto(PcmStream& out, const std::function<bool()>& stop, const std::function<void()>& firstSamples);
    // Back to the track's start, for another pass.
    void Rewind();

private:
    bool DecodePacket(const AVPacket* packet, AVFrame& frame, PcmStream& out, const std::function<bool()>& stop);
    void Drain(PcmStream& out, const std::function<bool()>& stop);
    void Publish(PcmStream& out, std::size_t bytes);

    AudioTrack& track_;
    fw::audio::Format format_;
    ffmpeg::CodecPtr decoder_;
    std::optional<Resampler> resampler_;
    std::function<void()> firstSamples_;  // this pass's, until it has been called
    bool warned_ = false;
};

}  // namespace mbs
