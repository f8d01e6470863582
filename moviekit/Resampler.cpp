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
        case AUDIO_S16SYS: return AV_SAMPLE_FMT_S16;
        case AUDIO_S32SYS: return AV_SAMPLE_FMT_S32;
        case AUDIO_F32SYS: return AV_SAMPLE_FMT_FLT;
        default: return AV_SAMPLE_FMT_NONE;
    }
}

Resampler::Resampler(const fw::audio::Format& out) : out_(out) {}

Resampler::~Resampler() { swr_free(&swr_); }

std::optional<std::size_t> Resampler::Append(const AVFrame& frame, std::span<std::uint8_t> out) {
    if (swr_ == nullptr) {
        if (!Configure(frame)) {
            return std::nullopt;
        }
    } else if (!MatchesInput(frame)) {
        return 0;
    }
    return Convert(const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples, out);
}

std::size_t Resampler::Flush(std::span<std::uint8_t> out) {
    return swr_ != nullptr ? Convert(nullptr, 0, out).value_or(0) : 0;
}

bool Resampler::Configure(const AVFrame& frame) {
    if (frame.sample_rate <= 0 || frame.ch_layout.nb_channels <= 0) {
        return false;
    }
    AVChannelLayout inLayout = InputLayout(frame);
    AVChannelLayout outLayout{};
    av_channel_layout_default(&outLayout, out_.channels);
    const int status =
        swr_alloc_set_opts2(&swr_, &outLayout, static_cast<AVSampleFormat>(SampleFormatFor(out_)), out_.frequency,
                            &inLayout, static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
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

// The output is bounded by the room given, whatever the frame claims to hold.
std::optional<std::size_t> Resampler::Convert(const std::uint8_t** input, int inputSamples,
                                              std::span<std::uint8_t> out) {
    const int wanted = swr_get_out_samples(swr_, inputSamples);
    if (wanted < 0) {
        return std::nullopt;
    }
    const std::size_t bytesPerFrame = static_cast<std::size_t>(out_.BytesPerFrame());
    const std::size_t room = out.size() / bytesPerFrame;
    if (room == 0) {
        return 0;
    }
    std::uint8_t* output = out.data();
    const int count = static_cast<int>(std::min(static_cast<std::size_t>(wanted), room));
    const int converted = swr_convert(swr_, &output, count, input, inputSamples);
    if (converted < 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(converted) * bytesPerFrame;
}

}  // namespace mbs
