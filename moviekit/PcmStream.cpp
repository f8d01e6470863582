#include "moviekit/PcmStream.h"

#include <algorithm>
#include <cstring>

namespace mbs {

PcmStream::PcmStream(std::size_t capacity)
    : bytes_(std::make_unique_for_overwrite<std::uint8_t[]>(capacity)), capacity_(capacity) {}

void PcmStream::Publish(std::size_t bytes) {
    written_ += std::min(bytes, capacity_ - written_);
    published_.store(written_, std::memory_order_release);
}

void PcmStream::CopyOut(std::size_t offset, std::span<std::uint8_t> out) const {
    const std::size_t published = Published();
    const std::size_t available = offset < published ? std::min(out.size(), published - offset) : 0;
    if (available > 0) std::memcpy(out.data(), bytes_.get() + offset, available);
    std::memset(out.data() + available, 0, out.size() - available);
}

}  // namespace mbs
