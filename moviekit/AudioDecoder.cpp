#include "moviekit/AudioDecoder.h"

#include "moviekit/FfmpegHandles.h"

#include "moviekit/MemoryInput.h"
#include "moviekit/Resampler.h"
#include "framework/Warning.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include <memory>

namespace mbs {
namespace {

// Music is a few minutes long; anything decoding to more is not a tune worth holding in memory.
constexpr int kMaxSeconds = 15 * 60;

struct FormatCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using ffmpeg::CodecPtr;

const AVInputFormat* MovieFormat() { return av_find_input_format("mov"); }

// The demuxer is fixed to movies: the bytes name no other format or file to open.
FormatPtr OpenContainer(const MemoryInput& input) {
    AVFormatContext* context = avformat_alloc_context();
    if (context == nullptr || input.Context() == nullptr) {
        avformat_free_context(context);
        return nullptr;
    }
    context->pb = input.Context();
    context->flags |= AVFMT_FLAG_CUSTOM_IO;
    if (avformat_open_input(&context, nullptr, MovieFormat(), nullptr) < 0) {
        return nullptr;  // avformat_open_input frees the context on failure
    }
    return FormatPtr(context);
}

int FirstDecodableAudioStream(const AVFormatContext& container) {
    for (unsigned i = 0; i < container.nb_streams; ++i) {
        const AVCodecParameters* parameters = container.streams[i]->codecpar;
        if (parameters->codec_type == AVMEDIA_TYPE_AUDIO && avcodec_find_decoder(parameters->codec_id) != nullptr) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

CodecPtr OpenDecoder(const AVStream& stream) {
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    CodecPtr decoder(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream.codecpar) < 0 ||
        avcodec_open2(decoder.get(), codec, nullptr) < 0) {
        return nullptr;
    }
    return decoder;
}

// Decodes one packet (null to drain) and appends its sound; damaged packets are skipped.
bool DecodePacket(AVCodecContext& decoder, const AVPacket* packet, AVFrame& frame, Resampler& resampler,
                  std::vector<std::uint8_t>& pcm) {
    if (avcodec_send_packet(&decoder, packet) < 0) {
        return true;
    }
    while (avcodec_receive_frame(&decoder, &frame) >= 0) {
        const bool appended = resampler.Append(frame, pcm);
        av_frame_unref(&frame);
        if (!appended) {
            return false;
        }
    }
    return true;
}

class TrackDecoder {
public:
    TrackDecoder(AVFormatContext& container, int stream, CodecPtr decoder, const fw::audio::Format& out)
        : container_(container), stream_(stream), decoder_(std::move(decoder)), resampler_(out),
          maxBytes_(static_cast<std::size_t>(out.frequency) * static_cast<std::size_t>(out.BytesPerFrame()) * kMaxSeconds) {}

    // Empty when the track gave no sound or turned out too long.
    std::vector<std::uint8_t> DecodeAll() {
        ffmpeg::PacketPtr packet(av_packet_alloc());
        ffmpeg::FramePtr frame(av_frame_alloc());
        if (!packet || !frame) {
            return {};
        }
        while (av_read_frame(&container_, packet.get()) >= 0) {
            const bool ours = packet->stream_index == stream_;
            const bool ok = !ours || DecodePacket(*decoder_, packet.get(), *frame, resampler_, pcm_);
            av_packet_unref(packet.get());
            if (!ok || pcm_.size() > maxBytes_) {
                return {};
            }
        }
        DecodePacket(*decoder_, nullptr, *frame, resampler_, pcm_);
        resampler_.Flush(pcm_);
        return pcm_.size() > maxBytes_ ? std::vector<std::uint8_t>() : std::move(pcm_);
    }

private:
    AVFormatContext& container_;
    int stream_;
    CodecPtr decoder_;
    Resampler resampler_;
    std::size_t maxBytes_;
    std::vector<std::uint8_t> pcm_;
};

std::optional<std::vector<std::uint8_t>> Reject(const std::string& name, const char* reason) {
    fw::Warn(name, std::string("the tune was not opened: ") + reason);
    return std::nullopt;
}

}  // namespace

bool PrepareDecoder(const fw::audio::Format& out) {
    av_log_set_level(AV_LOG_QUIET);
    return MovieFormat() != nullptr && avcodec_find_decoder(AV_CODEC_ID_AAC) != nullptr &&
           SampleFormatFor(out) != AV_SAMPLE_FMT_NONE && out.frequency > 0 && out.channels > 0;
}

std::optional<std::vector<std::uint8_t>> DecodeFirstAudioTrack(std::string_view bytes, const std::string& name,
                                                               const fw::audio::Format& out) {
    const MemoryInput input(bytes);
    FormatPtr container = OpenContainer(input);
    if (!container) {
        return Reject(name, "not a movie");
    }
    const int stream = FirstDecodableAudioStream(*container);
    if (stream < 0) {
        return Reject(name, "no sound track it can play");
    }
    CodecPtr decoder = OpenDecoder(*container->streams[stream]);
    if (!decoder) {
        return Reject(name, "its sound track cannot be decoded");
    }
    std::vector<std::uint8_t> pcm = TrackDecoder(*container, stream, std::move(decoder), out).DecodeAll();
    if (pcm.empty()) {
        return Reject(name, "its sound track is empty, damaged or too long");
    }
    return pcm;
}

}  // namespace mbs
