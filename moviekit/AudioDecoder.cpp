#include "moviekit/AudioDecoder.h"

#include "framework/Warning.h"
#include "moviekit/AudioTrack.h"
#include "moviekit/FfmpegHandles.h"
#include "moviekit/PcmStream.h"
#include "moviekit/Resampler.h"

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

class TrackDecoder {
public:
    TrackDecoder(AudioTrack& track, CodecPtr decoder, const fw::audio::Format& format, PcmStream& out,
                 const std::function<void()>& firstSamples)
        : track_(track), decoder_(std::move(decoder)), resampler_(format), out_(out), firstSamples_(firstSamples) {}

    void DecodeAll(const std::atomic<bool>& cancelled) {
        ffmpeg::PacketPtr packet(av_packet_alloc());
        ffmpeg::FramePtr frame(av_frame_alloc());
        if (!packet || !frame) {
            return;
        }
        const int stream = track_.Stream().index;
        while (!cancelled.load(std::memory_order_relaxed) && !out_.Full() &&
               av_read_frame(&track_.Container(), packet.get()) >= 0) {
            const bool ok = packet->stream_index != stream || DecodePacket(packet.get(), *frame);
            av_packet_unref(packet.get());
            if (!ok) {
                return;
            }
        }
        if (!cancelled.load(std::memory_order_relaxed)) {
            DecodePacket(nullptr, *frame);
            Publish(resampler_.Flush(out_.Room()));
        }
    }

private:
    // Decodes one packet (null to drain) into the stream; damaged packets are skipped. False when
    // the sound cannot be converted at all.
    bool DecodePacket(const AVPacket* packet, AVFrame& frame) {
        if (avcodec_send_packet(decoder_.get(), packet) < 0) {
            return true;
        }
        while (avcodec_receive_frame(decoder_.get(), &frame) >= 0) {
            const std::optional<std::size_t> written = resampler_.Append(frame, out_.Room());
            av_frame_unref(&frame);
            if (!written) {
                return false;
            }
            Publish(*written);
        }
        return true;
    }

    void Publish(std::size_t bytes) {
        if (bytes == 0) {
            return;
        }
        const bool first = out_.Published() == 0;
        out_.Publish(bytes);
        if (first) {
            firstSamples_();
        }
    }

    AudioTrack& track_;
    CodecPtr decoder_;
    Resampler resampler_;
    PcmStream& out_;
    const std::function<void()>& firstSamples_;
};

}  // namespace

bool PrepareDecoder(const fw::audio::Format& out) {
    av_log_set_level(AV_LOG_QUIET);
    return avcodec_find_decoder(AV_CODEC_ID_AAC) != nullptr && avcodec_find_decoder(AV_CODEC_ID_PCM_S16LE) != nullptr &&
           av_find_input_format("mov") != nullptr && SampleFormatFor(out) != AV_SAMPLE_FMT_NONE && out.frequency > 0 &&
           out.channels > 0;
}

void DecodeTrack(AudioTrack& track, const fw::audio::Format& format, PcmStream& out, const std::atomic<bool>& cancelled,
                 const std::function<void()>& firstSamples) {
    if (CodecPtr decoder = OpenDecoder(track.Stream())) {
        TrackDecoder(track, std::move(decoder), format, out, firstSamples).DecodeAll(cancelled);
    }
    if (out.Published() == 0 && !cancelled.load(std::memory_order_relaxed)) {
        fw::Warn(track.Name(), "the tune stays silent: its sound track holds nothing that can be decoded");
    }
}

}  // namespace mbs
