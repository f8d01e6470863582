#pragma once
// Sound decoded on one thread and played from another: a buffer of fixed size that the decoder
// fills from its start. What has been published never changes again, so the mixer reads it without
// a lock; what has not been published yet plays as silence.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace mbs {

class PcmStream {
public:
    explicit PcmStream(std::size_t capacity);

    std::size_t Capacity() const { return capacity_; }
    std::size_t Published() const { return published_.load(std::memory_order_acquire); }
    bool Full() const { return Published() == capacity_; }

    // The decoder's side: the room left, then how much of it now holds sound.
    std::span<std::uint8_t> Room() { return {bytes_.get() + written_, capacity_ - written_}; }
    void Publish(std::size_t bytes);

    // The player's side: the bytes from offset on, silence (zero) where there are none yet.
    void CopyOut(std::size_t offset, std::span<std::uint8_t> out) const;

private:
    std::unique_ptr<std::uint8_t[]> bytes_;  // left unset: pages are touched only as sound arrives
    std::size_t capacity_;
    std::size_t written_ = 0;  // the decoder's own count
    std::atomic<std::size_t> published_{0};
};

}  // namespace mbs
