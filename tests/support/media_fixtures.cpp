#include "support/media_fixtures.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace fixtures {
namespace {

constexpr double kAmplitude = 0.5;
constexpr int kPcmFrameSamples = 1024;

double SineSample(std::int64_t index, int sampleRate, double frequency) {
    return kAmplitude * std::sin(2.0 * std::numbers::pi * frequency * static_cast<double>(index) / sampleRate);
}

template <typename Value>
void PutLittleEndian(std::ofstream& out, Value value) {
    for (std::size_t i = 0; i < sizeof(Value); ++i) {
        out.put(static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFF));
    }
}

void Check(int status, const char* what) {
    if (status < 0) {
        throw std::runtime_error(std::string("making a test movie: ") + what + " failed");
    }
}

// A seekable output over a growing string: the muxer goes back to patch sizes.
class MemorySink {
public:
    MemorySink() {
        auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
        context_ = avio_alloc_context(buffer, kBufferSize, 1, this, nullptr, &MemorySink::Write, &MemorySink::Seek);
    }
    ~MemorySink() {
        av_freep(&context_->buffer);
        avio_context_free(&context_);
    }
    AVIOContext* Context() const { return context_; }
    std::string Take() {
        avio_flush(context_);
        return std::move(bytes_);
    }

private:
    static constexpr int kBufferSize = 32 * 1024;

    static int Write(void* opaque, std::uint8_t* data, int size) {
        auto* sink = static_cast<MemorySink*>(opaque);
        const std::size_t end = sink->position_ + static_cast<std::size_t>(size);
        if (end > sink->bytes_.size()) {
            sink->bytes_.resize(end);
        }
        std::memcpy(sink->bytes_.data() + sink->position_, data, static_cast<std::size_t>(size));
        sink->position_ = end;
        return size;
    }
    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
        auto* sink = static_cast<MemorySink*>(opaque);
        const auto size = static_cast<std::int64_t>(sink->bytes_.size());
        switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE:
            return size;
        case SEEK_SET:
            break;
        case SEEK_CUR:
            offset += static_cast<std::int64_t>(sink->position_);
            break;
        case SEEK_END:
            offset += size;
            break;
        default:
            return AVERROR(EINVAL);
        }
        sink->position_ = static_cast<std::size_t>(offset);
        return offset;
    }

    AVIOContext* context_ = nullptr;
    std::string bytes_;
    std::size_t position_ = 0;
};

struct CodecFreer {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};

// One audio track: its encoder and its stream in the movie.
class TrackWriter {
public:
    TrackWriter(AVFormatContext& movie, const Track& track) : movie_(movie), track_(track) {
        const bool aac = track.codec == Codec::Aac;
        const AVCodec* codec = avcodec_find_encoder(aac ? AV_CODEC_ID_AAC : AV_CODEC_ID_PCM_S16LE);
        encoder_.reset(avcodec_alloc_context3(codec));
        encoder_->sample_fmt = aac ? AV_SAMPLE_FMT_FLTP : AV_SAMPLE_FMT_S16;
        encoder_->sample_rate = track.sampleRate;
        encoder_->bit_rate = aac ? 128000 : 0;
        encoder_->time_base = {1, track.sampleRate};
        av_channel_layout_default(&encoder_->ch_layout, track.channels);
        if (movie.oformat->flags & AVFMT_GLOBALHEADER) {
            encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        }
        Check(avcodec_open2(encoder_.get(), codec, nullptr), "opening the encoder");
        stream_ = avformat_new_stream(&movie, nullptr);
        Check(avcodec_parameters_from_context(stream_->codecpar, encoder_.get()), "describing the track");
        stream_->time_base = encoder_->time_base;
    }

    void WriteAll() {
        const int frameSamples = encoder_->frame_size > 0 ? encoder_->frame_size : kPcmFrameSamples;
        const std::int64_t total = static_cast<std::int64_t>(track_.durationMs) * track_.sampleRate / 1000;
        for (std::int64_t start = 0; start < total; start += frameSamples) {
            const int count = static_cast<int>(std::min<std::int64_t>(frameSamples, total - start));
            Check(avcodec_send_frame(encoder_.get(), ToneFrame(start, count).get()), "encoding");
            WritePackets();
        }
        Check(avcodec_send_frame(encoder_.get(), nullptr), "draining the encoder");
        WritePackets();
    }

private:
    std::unique_ptr<AVFrame, FrameFreer> ToneFrame(std::int64_t start, int count) const {
        std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
        frame->nb_samples = count;
        frame->format = encoder_->sample_fmt;
        frame->sample_rate = track_.sampleRate;
        frame->pts = start;
        Check(av_channel_layout_copy(&frame->ch_layout, &encoder_->ch_layout), "copying the layout");
        Check(av_frame_get_buffer(frame.get(), 0), "allocating a frame");
        for (int i = 0; i < count; ++i) {
            const double value = SineSample(start + i, track_.sampleRate, 440.0);
            for (int channel = 0; channel < track_.channels; ++channel) {
                if (track_.codec == Codec::Aac) {
                    reinterpret_cast<float*>(frame->extended_data[channel])[i] = static_cast<float>(value);
                } else {
                    reinterpret_cast<std::int16_t*>(frame->data[0])[i * track_.channels + channel] =
                        static_cast<std::int16_t>(value * 32767);
                }
            }
        }
        return frame;
    }

    void WritePackets() {
        std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
        while (avcodec_receive_packet(encoder_.get(), packet.get()) >= 0) {
            av_packet_rescale_ts(packet.get(), encoder_->time_base, stream_->time_base);
            packet->stream_index = stream_->index;
            Check(av_interleaved_write_frame(&movie_, packet.get()), "writing a packet");
        }
    }

    AVFormatContext& movie_;
    Track track_;
    std::unique_ptr<AVCodecContext, CodecFreer> encoder_;
    AVStream* stream_ = nullptr;
};

}  // namespace

std::vector<std::int16_t> SineTone(int durationMs, int sampleRate, int channels, double frequency) {
    const std::int64_t frames = static_cast<std::int64_t>(durationMs) * sampleRate / 1000;
    std::vector<std::int16_t> samples;
    samples.reserve(static_cast<std::size_t>(frames * channels));
    for (std::int64_t i = 0; i < frames; ++i) {
        const auto value = static_cast<std::int16_t>(SineSample(i, sampleRate, frequency) * 32767);
        samples.insert(samples.end(), static_cast<std::size_t>(channels), value);
    }
    return samples;
}

void WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int sampleRate,
              int channels) {
    constexpr std::uint16_t kBitsPerSample = 16;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    const auto blockAlign = static_cast<std::uint16_t>(channels * kBitsPerSample / 8);
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    PutLittleEndian<std::uint32_t>(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    PutLittleEndian<std::uint32_t>(out, 16);
    PutLittleEndian<std::uint16_t>(out, 1);  // integer PCM
    PutLittleEndian<std::uint16_t>(out, static_cast<std::uint16_t>(channels));
    PutLittleEndian<std::uint32_t>(out, static_cast<std::uint32_t>(sampleRate));
    PutLittleEndian<std::uint32_t>(out, static_cast<std::uint32_t>(sampleRate) * blockAlign);
    PutLittleEndian<std::uint16_t>(out, blockAlign);
    PutLittleEndian<std::uint16_t>(out, kBitsPerSample);
    out.write("data", 4);
    PutLittleEndian<std::uint32_t>(out, dataBytes);
    for (const std::int16_t sample : samples) {
        PutLittleEndian<std::uint16_t>(out, static_cast<std::uint16_t>(sample));
    }
}

std::string MakeMovie(const std::vector<Track>& tracks) {
    AVFormatContext* movie = nullptr;
    Check(avformat_alloc_output_context2(&movie, nullptr, "mov", nullptr), "choosing the muxer");
    const std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> owner(movie, avformat_free_context);
    MemorySink sink;
    movie->pb = sink.Context();
    std::vector<std::unique_ptr<TrackWriter>> writers;
    for (const Track& track : tracks) {
        writers.push_back(std::make_unique<TrackWriter>(*movie, track));
    }
    Check(avformat_write_header(movie, nullptr), "writing the header");
    for (const auto& writer : writers) {
        writer->WriteAll();
    }
    Check(av_write_trailer(movie), "writing the index");
    return sink.Take();
}

}  // namespace fixtures
