#include "moviekit/Resampler.h"

#include <SDL_audio.h>

#include <algorithm>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
}

namespace mbs {
namespace {

AVChannelLayout InputLayout(const AVFrame& frame) {
    AVChannelLayout layout{};
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || av_channel_layout_copy(&layout, &frame.ch_layout) < 0) {
        av_channel_layout_default(&layout, frame.ch_layout.nb_channels);
    }
    return layout;
}

}  // namespace

int SampleFormatFor(const fw::audio::Format& format) {
    switch (format.sdlFormat) {
    case AUDIO_U8:
        return AV_SAMPLE_FMT_U8;
    case AUDIO_S16SYS:
        return AV_SAMPLE_FMT_S16;
    case AUDIO_S32SYS:
        return AV_SAMPLE_FMT_S32;
    case AUDIO_F32SYS:
        return AV_SAMPLE_FMT_FLT;
    default:
        return AV_SAMPLE_FMT_NONE;
    }
}

Resampler::Resampler(const fw::audio::Format& out) : out_(out) {}

Resampler::~Resampler() { swr_free(&swr_); }

bool Resampler::Append(const AVFrame& frame, std::vector<std::uint8_t>& pcm) {
    if (swr_ == nullptr) {
        if (!Configure(frame)) {
            return false;
        }
    } else if (!MatchesInput(frame)) {
        return true;
    }
    return Convert(const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples, pcm);
}

void Resampler::Flush(std::vector<std::uint8_t>& pcm) {
    if (swr_ != nullptr) {
        Convert(nullptr, 0, pcm);
    }
}

bool Resampler::Configure(const AVFrame& frame) {
    if (frame.sample_rate <= 0 || frame.ch_layout.nb_channels <= 0) {
        return false;
    }
    AVChannelLayout inLayout = InputLayout(frame);
    AVChannelLayout outLayout{};
    av_channel_layout_default(&outLayout, out_.channels);
    const int status = swr_alloc_set_opts2(&swr_, &outLayout, static_cast<AVSampleFormat>(SampleFormatFor(out_)),
                                           out_.frequency, &inLayout, static_cast<AVSampleFormat>(frame.format),
                                           frame.sample_rate, 0, nullptr);
    av_channel_layout_uninit(&inLayout);
    av_channel_layout_uninit(&outLayout);
    if (status < 0 || swr_init(swr_) < 0) {
        swr_free(&swr_);
        return false;
    }
    inputFormat_ = frame.format;
    inputRate_ = frame.sample_rate;
    inputChannels_ = frame.ch_layout.nb_channels;
    return true;
}

bool Resampler::MatchesInput(const AVFrame& frame) const {
    return frame.format == inputFormat_ && frame.sample_rate == inputRate_ &&
           frame.ch_layout.nb_channels == inputChannels_;
}

bool Resampler::Convert(const std::uint8_t** input, int inputSamples, std::vector<std::uint8_t>& pcm) {
    const int capacity = swr_get_out_samples(swr_, inputSamples);
    if (capacity < 0) {
        return false;
    }
    const std::size_t bytesPerFrame = static_cast<std::size_t>(out_.BytesPerFrame());
    const std::size_t start = pcm.size();
    pcm.resize(start + static_cast<std::size_t>(capacity) * bytesPerFrame);
    std::uint8_t* output = pcm.data() + start;
    const int converted = swr_convert(swr_, &output, capacity, input, inputSamples);
    pcm.resize(start + static_cast<std::size_t>(std::max(converted, 0)) * bytesPerFrame);
    return converted >= 0;
}

}  // namespace mbs
