#include "resgen/audio/MemoryOutput.h"

extern "C" {
#include <libavformat/avio.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

#include <cstdio>
#include <cstring>
#include <new>

namespace resgen {
namespace {
constexpr int kBufferSize = 32 * 1024;
}  // namespace

MemoryOutput::MemoryOutput() {
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
    context_ =
        buffer ? avio_alloc_context(buffer, kBufferSize, 1, this, nullptr, &MemoryOutput::Write, &MemoryOutput::Seek)
               : nullptr;
    if (context_ == nullptr) {
        av_free(buffer);
        throw std::bad_alloc();
    }
}

MemoryOutput::~MemoryOutput() {
    av_freep(&context_->buffer);
    avio_context_free(&context_);
}

std::string MemoryOutput::Take() {
    avio_flush(context_);
    position_ = 0;
    return std::move(bytes_);
}

int MemoryOutput::Write(void* opaque, std::uint8_t* data, int size) {
    auto* output = static_cast<MemoryOutput*>(opaque);
    const std::size_t end = output->position_ + static_cast<std::size_t>(size);
    if (end > output->bytes_.size()) {
        output->bytes_.resize(end);
    }
    std::memcpy(output->bytes_.data() + output->position_, data, static_cast<std::size_t>(size));
    output->position_ = end;
    return size;
}

std::int64_t MemoryOutput::Seek(void* opaque, std::int64_t offset, int whence) {
    auto* output = static_cast<MemoryOutput*>(opaque);
    const auto size = static_cast<std::int64_t>(output->bytes_.size());
    switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE: return size;
        case SEEK_SET: break;
        case SEEK_CUR: offset += static_cast<std::int64_t>(output->position_); break;
        case SEEK_END: offset += size; break;
        default: return AVERROR(EINVAL);
    }
    if (offset < 0) {
        return AVERROR(EINVAL);
    }
    output->position_ = static_cast<std::size_t>(offset);
    return offset;
}

}  // namespace resgen
