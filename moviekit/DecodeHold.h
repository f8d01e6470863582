#pragma once
// The kit's side of seams::HoldDecoding.
#include <atomic>

namespace mbs {

// Returns when decoding is not held, or when cancelled has turned true.
void WaitWhileDecodingHeld(const std::atomic<bool>& cancelled);
// Wakes the waiting decodes to look at their cancelled flags again.
void WakeHeldDecodes();

}  // namespace mbs
