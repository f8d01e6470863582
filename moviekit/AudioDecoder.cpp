#include "moviekit/AudioDecoder.h"

#include "framework/run/Warning.h"
#include "moviekit/AudioTrack.h"
#include "moviekit/FfmpegHandles.h"
#include "moviekit/PcmStream.h"
#include "moviekit/Resampler.h"

#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

namespace mbs {
namespace {

using ffmpeg::CodecPtr;

CodecPtr OpenDecoder(const AVStream& stream) {
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    CodecPtr decoder(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream.codecpar) < 0 ||
        avcodec_open2(decoder.get(), codec, nullptr) < 0) {
        return nullptr;
    }
    return decoder;
}

}  // namespace

bool PrepareDecoder(const fw::audio::Format& out) {
    av_log_set_level(AV_LOG_QUIET);
    return avcodec_find_decoder(AV_CODEC_ID_AAC) != nullptr && avcodec_find_decoder(AV_CODEC_ID_PCM_S16LE) != nullptr &&
           av_find_input_format("mov") != nullptr && SampleFormatFor(out) != AV_SAMPLE_FMT_NONE && out.frequency > 0 &&
           out.channels > 0;
}

TrackDecoder::TrackDecoder(AudioTrack& track, const fw::audio::Format& format)
    : track_(track), format_(format), decoder_(OpenDecoder(track.Stream())) {
    resampler_.emplace(format_);
}

void TrackDecoder::DecodeInto(PcmStream& out, const std::function<bool()>& stop,
                              const std::function<void()>& firstSamples) {
    firstSamples_ = firstSamples;
    ffmpeg::PacketPtr packet(av_packet_alloc());
    ffmpeg::FramePtr frame(av_frame_alloc());
    bool decodable = decoder_ && packet && frame;
    const int stream = track_.Stream().index;
    while (decodable && !stop() && !out.Complete() && av_read_frame(&track_.Container(), packet.get()) >= 0) {
        decodable = packet->stream_index != stream || DecodePacket(packet.get(), *frame, out, stop);
        av_packet_unref(packet.get());
    }
    if (decodable && !stop()) {
        DecodePacket(nullptr, *frame, out, stop);
        Drain(out, stop);
    }
    if (out.Written() == 0 && !stop() && !warned_) {
        warned_ = true;
        fw::Warn(track_.Name(), "the tune stays silent: its sound track holds nothing that can be decoded");
    }
}

void TrackDecoder::Rewind() {
    av_seek_frame(&track_.Container(), track_.Stream().index, 0, AVSEEK_FLAG_BACKWARD);
    if (decoder_) {
        avcodec_flush_buffers(decoder_.get());
    }
    resampler_.emplace(format_);
}

// Decodes one packet (null to drain) into out; damaged packets are skipped. False when the sound
// cannot be converted at all.
bool TrackDecoder::DecodePacket(const AVPacket* packet, AVFrame& frame, PcmStream& out,
                                const std::function<bool()>& stop) {
    if (avcodec_send_packet(decoder_.get(), packet) < 0) {
        return true;
    }
    while (avcodec_receive_frame(decoder_.get(), &frame) >= 0) {
        out.WaitForRoom(stop);
        const std::optional<std::size_t> written = resampler_->Append(frame, out.Room());
        av_frame_unref(&frame);
        if (!written) {
            return false;
        }
        Publish(out, *written);
    }
    return true;
}

// What the resampler still holds, as room comes free.
void TrackDecoder::Drain(PcmStream& out, const std::function<bool()>& stop) {
    for (;;) {
        out.WaitForRoom(stop);
        if (stop()) {
            return;
        }
        const std::size_t written = resampler_->Flush(out.Room());
        if (written == 0) {
            return;
        }
        Publish(out, written);
    }
}

void TrackDecoder::Publish(PcmStream& out, std::size_t bytes) {
    if (bytes == 0) {
        return;
    }
    out.Publish(bytes);
    if (firstSamples_) {
        std::exchange(firstSamples_, nullptr)();
    }
}

}  // namespace mbs
