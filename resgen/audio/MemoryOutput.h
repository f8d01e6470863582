#pragma once
// An FFmpeg output that writes into a string and can seek back: the movie muxer patches sizes
// after the fact, so a plain stream will not do.
#include <cstdint>
#include <string>

struct AVIOContext;

namespace resgen {

class MemoryOutput {
public:
    MemoryOutput();
    ~MemoryOutput();
    MemoryOutput(const MemoryOutput&) = delete;
    MemoryOutput& operator=(const MemoryOutput&) = delete;

    AVIOContext* Context() const { return context_; }
    // Everything written so far; the output is empty afterwards.
    std::string Take();

private:
    static int Write(void* opaque, std::uint8_t* data, int size);
    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence);

    AVIOContext* context_ = nullptr;
    std::string bytes_;
    std::size_t position_ = 0;
};

}  // namespace resgen
