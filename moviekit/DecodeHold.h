#pragma once
// The sound module's side of seams::HoldDecoding.
#include <atomic>

namespace mbs {

// While held, a new movie's decode waits before its first packet; releasing lets every waiting
// decode go on.
void HoldDecodes(bool hold);

// Returns when decoding is not held, or when cancelled has turned true.
void WaitWhileDecodingHeld(const std::atomic<bool>& cancelled);
// Wakes the waiting decodes to look at their cancelled flags again.
void WakeHeldDecodes();

}  // namespace mbs
