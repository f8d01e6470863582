#include "moviekit/PcmStream.h"

#include <algorithm>
#include <cstring>

namespace mbs {

PcmStream::PcmStream(std::size_t ringBytes, std::size_t totalBytes)
    : bytes_(std::make_unique_for_overwrite<std::uint8_t[]>(std::max<std::size_t>(ringBytes, 1))),
      ring_(std::max<std::size_t>(ringBytes, 1)),
      total_(totalBytes) {}

std::size_t PcmStream::Free() const {
    return ring_ - (written_.load(std::memory_order_relaxed) - taken_.load(std::memory_order_acquire));
}

std::span<std::uint8_t> PcmStream::Room() {
    const std::size_t written = written_.load(std::memory_order_relaxed);
    const std::size_t at = written % ring_;
    return {bytes_.get() + at, std::min({Free(), ring_ - at, total_ - written})};
}

void PcmStream::Publish(std::size_t bytes) {
    const std::size_t written = written_.load(std::memory_order_relaxed);
    written_.store(written + std::min({bytes, Free(), total_ - written}), std::memory_order_release);
}

void PcmStream::WaitForRoom(const std::function<bool()>& giveUp) {
    // A quarter of the ring at a time: the decoder wakes a few times a second, not at every mix.
    WaitUntil([&] { return giveUp() || Free() >= std::min(ring_ / 4, total_ - Written()); });
}

void PcmStream::WaitUntil(const std::function<bool()>& done) {
    for (;;) {
        const std::uint32_t seen = wakes_.load(std::memory_order_acquire);
        if (done()) {
            return;
        }
        wakes_.wait(seen, std::memory_order_acquire);
    }
}

void PcmStream::Wake() {
    wakes_.fetch_add(1, std::memory_order_release);
    wakes_.notify_all();
}

void PcmStream::Restart() {
    written_.store(0, std::memory_order_release);
    taken_.store(0, std::memory_order_release);
}

void PcmStream::TakeInto(std::span<std::uint8_t> out) {
    if (out.empty()) {
        return;
    }
    const std::size_t taken = taken_.load(std::memory_order_relaxed);
    const std::size_t available = std::min(out.size(), Written() - taken);
    const std::size_t at = taken % ring_;
    const std::size_t first = std::min(available, ring_ - at);
    std::memcpy(out.data(), bytes_.get() + at, first);
    std::memcpy(out.data() + first, bytes_.get(), available - first);
    std::memset(out.data() + available, 0, out.size() - available);
    if (available > 0) {
        taken_.store(taken + available, std::memory_order_release);
        Wake();
    }
}

}  // namespace mbs
