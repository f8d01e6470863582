#pragma once
// An FFmpeg input over bytes in memory. It seeks as well as reads: a movie whose index sits at
// its end cannot be opened from a forward-only stream.
#include <cstddef>
#include <cstdint>
#include <string_view>

struct AVIOContext;

namespace mbs {

class MemoryInput {
public:
    explicit MemoryInput(std::string_view bytes);
    ~MemoryInput();
    MemoryInput(const MemoryInput&) = delete;
    MemoryInput& operator=(const MemoryInput&) = delete;

    AVIOContext* Context() const { return context_; }  // null when out of memory

private:
    static int Read(void* opaque, std::uint8_t* buffer, int size);
    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence);

    std::string_view bytes_;
    std::size_t position_ = 0;
    AVIOContext* context_ = nullptr;
};

}  // namespace mbs
