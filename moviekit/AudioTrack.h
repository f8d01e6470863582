#pragma once
// A movie's sound track, opened from memory and checked against what a tune can be before any of
// it is decoded. Opening reads only the movie's header and index, so it is cheap enough for the
// event loop; the decoding happens elsewhere (AudioDecoder.h).
#include <cstdint>
#include <memory>
#include <string>

#include "moviekit/MemoryInput.h"

struct AVFormatContext;
struct AVStream;

namespace mbs {

// The one warning for a movie that was not opened, and why.
void WarnNotOpened(const std::string& name, const std::string& reason);

class AudioTrack {
public:
    // The first AAC or 16-bit PCM track of the movie in bytes; null, with one warning naming the
    // movie and the reason, when there is none or it is no tune: a sample rate outside
    // 8000-192000 Hz, more than two channels, or no stated length or one over five minutes.
    static std::unique_ptr<AudioTrack> Open(std::string bytes, const std::string& name);
    ~AudioTrack();
    AudioTrack(const AudioTrack&) = delete;
    AudioTrack& operator=(const AudioTrack&) = delete;

    const std::string& Name() const { return name_; }
    AVFormatContext& Container() { return *container_; }
    const AVStream& Stream() const;
    // The stated length in frames at that rate.
    std::int64_t FramesAt(int rate) const;

private:
    AudioTrack(std::string bytes, std::string name);

    std::string bytes_;
    std::string name_;
    MemoryInput input_;  // reads bytes_
    AVFormatContext* container_ = nullptr;
    int stream_ = -1;
};

}  // namespace mbs
