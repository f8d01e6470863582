#pragma once
// Sound decoded on one thread and played from another, through a ring of fixed size: the decoder
// writes as far as there is room and waits for more, the player takes what is there, silence
// (zero) where nothing is yet. A tune costs the ring's memory, not the whole tune's. The tune's
// stated length bounds what is written in one pass.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace mbs {

class PcmStream {
public:
    // Both sizes are whole frames of the sound it carries.
    PcmStream(std::size_t ringBytes, std::size_t totalBytes);

    std::size_t Total() const { return total_; }
    std::size_t Written() const { return written_.load(std::memory_order_acquire); }
    bool Complete() const { return Written() == total_; }
    // True until the player has taken anything since the start.
    bool Untouched() const { return taken_.load(std::memory_order_acquire) == 0; }

    // The decoder's side: the room ahead, in one piece, then how much of it now holds sound.
    std::span<std::uint8_t> Room();
    void Publish(std::size_t bytes);
    // Waits until there is room for a good stretch of sound or the rest of the tune, or until
    // giveUp turns true (checked again at each Wake).
    void WaitForRoom(const std::function<bool()>& giveUp);
    // Waits until done turns true (checked again at each Wake).
    void WaitUntil(const std::function<bool()>& done);
    // Makes the waits look at their conditions again.
    void Wake();
    // Back to empty for another pass; only while neither side is at work.
    void Restart();

    // The player's side: the next sound into out, silence for what is not there yet.
    void TakeInto(std::span<std::uint8_t> out);

private:
    std::size_t Free() const;

    std::unique_ptr<std::uint8_t[]> bytes_;  // left unset: pages are touched only as sound arrives
    std::size_t ring_;
    std::size_t total_;
    std::atomic<std::size_t> written_{0};  // since the start of the pass, as are the taken bytes
    std::atomic<std::size_t> taken_{0};
    std::atomic<std::uint32_t> wakes_{0};
};

}  // namespace mbs
