#include "moviekit/AudioTrack.h"

#include "framework/audio/SoundShape.h"
#include "framework/run/Warning.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cstdio>
#include <optional>

namespace mbs {
namespace {

// How long a tune can be: room around the project's own tunes (about a minute), and no decode that
// costs seconds and gigabytes.
constexpr std::int64_t kMaxSeconds = 5 * 60;

bool IsTuneCodec(AVCodecID codec) { return codec == AV_CODEC_ID_AAC || codec == AV_CODEC_ID_PCM_S16LE; }

const AVInputFormat* MovieFormat() { return av_find_input_format("mov"); }

int FirstTuneStream(const AVFormatContext& container) {
    for (unsigned i = 0; i < container.nb_streams; ++i) {
        const AVCodecParameters& parameters = *container.streams[i]->codecpar;
        if (parameters.codec_type == AVMEDIA_TYPE_AUDIO && IsTuneCodec(parameters.codec_id)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Why the track cannot be a tune, from what its header states; nullopt when it can.
std::optional<std::string> Unsuitable(const AVStream& stream) {
    const AVCodecParameters& parameters = *stream.codecpar;
    if (auto rate = fw::SampleRateProblem(parameters.sample_rate)) return rate;
    if (auto channels = fw::ChannelsProblem(parameters.ch_layout.nb_channels)) return channels;
    if (stream.duration <= 0 || stream.time_base.num <= 0 || stream.time_base.den <= 0) {
        return std::string("it states no length");
    }
    if (stream.duration > av_rescale_q(kMaxSeconds, AVRational{1, 1}, stream.time_base)) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.0f", static_cast<double>(stream.duration) * av_q2d(stream.time_base));
        return std::string("it lasts ") + seconds + " s, longer than the " + std::to_string(kMaxSeconds) +
               " s a tune may last";
    }
    return std::nullopt;
}

std::unique_ptr<AudioTrack> Refuse(const std::string& name, const std::string& reason) {
    WarnNotOpened(name, reason);
    return nullptr;
}

}  // namespace

void WarnNotOpened(const std::string& name, const std::string& reason) {
    fw::Warn(name, "the tune was not opened: " + reason);
}

AudioTrack::AudioTrack(std::string bytes, std::string name)
    : bytes_(std::move(bytes)), name_(std::move(name)), input_(bytes_) {}

AudioTrack::~AudioTrack() { avformat_close_input(&container_); }

// The demuxer is fixed to movies: the bytes name no other format or file to open.
std::unique_ptr<AudioTrack> AudioTrack::Open(std::string bytes, const std::string& name) {
    std::unique_ptr<AudioTrack> track(new AudioTrack(std::move(bytes), name));
    AVFormatContext* container = avformat_alloc_context();
    if (container == nullptr || track->input_.Context() == nullptr) {
        avformat_free_context(container);
        return Refuse(name, "out of memory");
    }
    container->pb = track->input_.Context();
    container->flags |= AVFMT_FLAG_CUSTOM_IO;
    if (avformat_open_input(&container, nullptr, MovieFormat(), nullptr) < 0) {
        return Refuse(name, "not a movie");  // avformat_open_input frees the context on failure
    }
    track->container_ = container;
    track->stream_ = FirstTuneStream(*container);
    if (track->stream_ < 0) {
        return Refuse(name, "it holds no AAC or 16-bit PCM sound track");
    }
    if (const std::optional<std::string> reason = Unsuitable(track->Stream())) {
        return Refuse(name, *reason);
    }
    return track;
}

const AVStream& AudioTrack::Stream() const { return *container_->streams[stream_]; }

std::int64_t AudioTrack::FramesAt(int rate) const {
    return av_rescale_q(Stream().duration, Stream().time_base, AVRational{1, rate});
}

}  // namespace mbs
