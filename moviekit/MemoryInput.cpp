#include "moviekit/MemoryInput.h"

extern "C" {
#include <libavformat/avio.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace mbs {
namespace {
constexpr int kBufferSize = 32 * 1024;
}

MemoryInput::MemoryInput(std::string_view bytes) : bytes_(bytes) {
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
    if (buffer == nullptr) {
        return;
    }
    context_ = avio_alloc_context(buffer, kBufferSize, 0, this, &MemoryInput::Read, nullptr, &MemoryInput::Seek);
    if (context_ == nullptr) {
        av_free(buffer);
    }
}

MemoryInput::~MemoryInput() {
    if (context_ != nullptr) {
        av_freep(&context_->buffer);
        avio_context_free(&context_);
    }
}

int MemoryInput::Read(void* opaque, std::uint8_t* buffer, int size) {
    auto* input = static_cast<MemoryInput*>(opaque);
    const std::size_t remaining = input->bytes_.size() - input->position_;
    if (remaining == 0 || size <= 0) {
        return AVERROR_EOF;
    }
    const std::size_t count = std::min(remaining, static_cast<std::size_t>(size));
    std::memcpy(buffer, input->bytes_.data() + input->position_, count);
    input->position_ += count;
    return static_cast<int>(count);
}

std::int64_t MemoryInput::Seek(void* opaque, std::int64_t offset, int whence) {
    auto* input = static_cast<MemoryInput*>(opaque);
    const auto size = static_cast<std::int64_t>(input->bytes_.size());
    std::int64_t target = 0;
    switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE: return size;
        case SEEK_SET: target = offset; break;
        case SEEK_CUR: target = static_cast<std::int64_t>(input->position_) + offset; break;
        case SEEK_END: target = size + offset; break;
        default: return AVERROR(EINVAL);
    }
    if (target < 0 || target > size) {
        return AVERROR(EINVAL);
    }
    input->position_ = static_cast<std::size_t>(target);
    return target;
}

}  // namespace mbs
