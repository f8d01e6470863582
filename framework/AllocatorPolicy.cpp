#include "framework/AllocatorPolicy.h"

#include <malloc.h>

namespace fw {

void ReturnLargeBlocksToTheSystem() {
    constexpr int kLargeBlockBytes = 128 * 1024;  // the allocator's own starting threshold, kept fixed
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

}  // namespace fw
