/*
 * Encodes audio tracks into a QuickTime movie held in memory, using FFmpeg. EncodeMovie opens the
 * "mov" muxer on a MemoryOutput and makes one TrackWriter per track, so every stream exists before
 * the header is written. Each writer then cuts its sound into frames, encodes them and hands the
 * packets to the muxer, and the trailer is written last, before the bytes are taken out. Bit-exact
 * flags are set on both the muxer and the encoders. Any FFmpeg step that fails becomes a
 * std::runtime_error through Check.
 */
#include "resgen/audio/MovieEncoder.h"

#include "moviekit/FfmpegHandles.h"
#include "resgen/audio/MemoryOutput.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace resgen {
namespace {

constexpr int kAacBitRate = 160000;
constexpr int kPcmFrameSamples = 1024;

// FFmpeg reports failure as a negative status; this turns it into an exception whose message names
// the step and gives FFmpeg's own text for the error.
void Check(int status, const char* what) {
    if (status < 0) {
        char reason[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(status, reason, sizeof reason);
        throw std::runtime_error(std::string("making a movie: ") + what + ": " + reason);
    }
}

// Lets unique_ptr release the muxer context with FFmpeg's own freeing call instead of delete.
struct MovieFreer {
    void operator()(AVFormatContext* movie) const { avformat_free_context(movie); }
};

// One track: its encoder, its stream in the movie, and how far through its sound it is.
class TrackWriter {
public:
    TrackWriter(AVFormatContext& movie, const MovieTrack& track) : movie_(movie), track_(track) {
        const bool aac = track.codec == TrackCodec::Aac;
        const AVCodec* codec = avcodec_find_encoder(aac ? AV_CODEC_ID_AAC : AV_CODEC_ID_PCM_S16LE);
        if (codec == nullptr) {
            throw std::runtime_error("making a movie: no encoder for the track");
        }
        encoder_.reset(avcodec_alloc_context3(codec));
        // AAC takes planar float samples, one buffer per channel, while 16-bit PCM takes them
        // interleaved in one buffer; MakeFrame fills frames to match.
        encoder_->sample_fmt = aac ? AV_SAMPLE_FMT_FLTP : AV_SAMPLE_FMT_S16;
        encoder_->sample_rate = track.sound.sampleRate;
        encoder_->bit_rate = aac ? kAacBitRate : 0;
        // One tick per sample, so a frame's pts is simply the index of its first sample.
        encoder_->time_base = {1, track.sound.sampleRate};
        encoder_->flags |= AV_CODEC_FLAG_BITEXACT;
        av_channel_layout_default(&encoder_->ch_layout, track.sound.channels);
        // This has to be decided before avcodec_open2, so that the encoder puts its setup data in
        // the stream parameters rather than in each packet.
        if (movie.oformat->flags & AVFMT_GLOBALHEADER) {
            encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        }
        Check(avcodec_open2(encoder_.get(), codec, nullptr), "opening the encoder");
        stream_ = avformat_new_stream(&movie, nullptr);
        if (stream_ == nullptr) {
            throw std::runtime_error("making a movie: no room for a track");
        }
        Check(avcodec_parameters_from_context(stream_->codecpar, encoder_.get()), "describing the track");
        // The muxer may replace this during avformat_write_header, which is why WritePackets
        // rescales every packet's timestamps.
        stream_->time_base = encoder_->time_base;
    }

    void WriteAll() {
        // PCM encoders report no fixed frame size, so they get 1024 samples a frame; with AAC's
        // own size of 1024, 2500 frames go as 1024, 1024 and 452.
        const int frameSamples = encoder_->frame_size > 0 ? encoder_->frame_size : kPcmFrameSamples;
        const auto total = static_cast<std::int64_t>(track_.sound.Frames());
        for (std::int64_t start = 0; start < total; start += frameSamples) {
            const int count = static_cast<int>(std::min<std::int64_t>(frameSamples, total - start));
            Check(avcodec_send_frame(encoder_.get(), MakeFrame(start, count).get()), "encoding");
            WritePackets();
        }
        // An empty frame tells the encoder the sound has ended, so it gives up the packets it is
        // still holding.
        Check(avcodec_send_frame(encoder_.get(), nullptr), "draining the encoder");
        WritePackets();
    }

private:
    ffmpeg::FramePtr MakeFrame(std::int64_t start, int count) const {
        ffmpeg::FramePtr frame(av_frame_alloc());
        frame->nb_samples = count;
        frame->format = encoder_->sample_fmt;
        frame->sample_rate = encoder_->sample_rate;
        frame->pts = start;
        Check(av_channel_layout_copy(&frame->ch_layout, &encoder_->ch_layout), "copying the layout");
        Check(av_frame_get_buffer(frame.get(), 0), "allocating a frame");
        const int channels = track_.sound.channels;
        // start counts frames, so with two channels frame 10 begins at sample 20 of the
        // interleaved source.
        const float* source = track_.sound.samples.data() + start * channels;
        for (int i = 0; i < count; ++i) {
            for (int channel = 0; channel < channels; ++channel) {
                // Clamping keeps the 16-bit conversion from wrapping; 0.5 becomes lround(16383.5),
                // which is 16384.
                const float value = std::clamp(source[i * channels + channel], -1.0f, 1.0f);
                if (track_.codec == TrackCodec::Aac) {
                    reinterpret_cast<float*>(frame->extended_data[channel])[i] = value;
                } else {
                    reinterpret_cast<std::int16_t*>(frame->data[0])[i * channels + channel] =
                        static_cast<std::int16_t>(std::lround(value * 32767.0f));
                }
            }
        }
        return frame;
    }

    void WritePackets() {
        ffmpeg::PacketPtr packet(av_packet_alloc());
        // Takes every packet that is ready now; a negative return, as when the encoder wants more
        // input or has finished, ends the loop.
        while (avcodec_receive_packet(encoder_.get(), packet.get()) >= 0) {
            av_packet_rescale_ts(packet.get(), encoder_->time_base, stream_->time_base);
            packet->stream_index = stream_->index;
            // av_interleaved_write_frame takes the packet's data and leaves the packet blank, so
            // the same packet can be reused each time round.
            Check(av_interleaved_write_frame(&movie_, packet.get()), "writing a packet");
        }
    }

    AVFormatContext& movie_;
    // Both references point at objects owned by the caller, which must outlive the writer.
    const MovieTrack& track_;
    ffmpeg::CodecPtr encoder_;
    AVStream* stream_ = nullptr;
};

}  // namespace

std::string EncodeMovie(const std::vector<MovieTrack>& tracks) {
    AVFormatContext* created = nullptr;
    Check(avformat_alloc_output_context2(&created, nullptr, "mov", nullptr), "choosing the muxer");
    const std::unique_ptr<AVFormatContext, MovieFreer> movie(created);
    MemoryOutput output;
    // The muxer writes through MemoryOutput, whose seek lets the trailer go back and patch sizes.
    movie->pb = output.Context();
    movie->flags |= AVFMT_FLAG_BITEXACT;
    std::vector<std::unique_ptr<TrackWriter>> writers;
    // Every track gets its stream before avformat_write_header, which fixes the movie's list of
    // streams.
    for (const MovieTrack& track : tracks) {
        writers.push_back(std::make_unique<TrackWriter>(*movie, track));
    }
    Check(avformat_write_header(movie.get(), nullptr), "writing the header");
    // Each track is encoded whole before the next one starts, in the order given.
    for (const auto& writer : writers) {
        writer->WriteAll();
    }
    // Writes the index at the end of the file; after that, Take hands back all the bytes written.
    Check(av_write_trailer(movie.get()), "writing the index");
    return output.Take();
}

}  // namespace resgen
