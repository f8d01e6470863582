// The movie opener on any bytes: a movie, or an empty one, and never a fault. What it opens is also
// decoded, as the movie's own thread would, to its end or its stated length.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/audio/AudioDevice.h"
#include "moviekit/AudioDecoder.h"
#include "moviekit/AudioTrack.h"
#include "moviekit/Movie.h"
#include "moviekit/PcmStream.h"

namespace {

constexpr std::size_t kRingBytes = 64 * 1024;

// The sound track decoded whole into a ring that is emptied whenever the decoder waits for room,
// in place of the mixer that would take it in real time.
void DecodeWhole(const std::string& bytes, const fw::audio::Format& format) {
    const std::unique_ptr<mbs::AudioTrack> track = mbs::AudioTrack::Open(bytes, "tune.mov");
    if (!track) return;
    const auto tuneBytes =
        static_cast<std::size_t>(track->FramesAt(format.frequency)) * static_cast<std::size_t>(format.BytesPerFrame());
    mbs::PcmStream pcm(kRingBytes, tuneBytes);
    std::vector<std::uint8_t> played(kRingBytes);
    mbs::TrackDecoder decoder(*track, format);
    decoder.DecodeInto(pcm,
                       [&] {
                           pcm.TakeInto(played);
                           return false;
                       },
                       {});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    mbs::InitPluginEntrypoints();
    return mbs::KitStarted() && mbs::PrepareDecoder(fw::audio::OutputFormat()) ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    mbs::Movie movie = mbs::OpenMovieFromStringMBS(bytes, "tune.mov", "");
    if (!movie.IsNull()) {
        movie.VolumeMBS(100);
        (void)movie.DurationMs();
        DecodeWhole(bytes, fw::audio::OutputFormat());
    }
    return 0;
}
