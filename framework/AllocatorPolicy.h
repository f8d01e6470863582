#pragma once

namespace fw {

// Large blocks (decoded tunes, speech, picture buffers) go straight back to the system when freed.
// Without this the allocator raises its threshold after the first big free, and every later game
// keeps its peak in the heap.
void ReturnLargeBlocksToTheSystem();

}  // namespace fw
