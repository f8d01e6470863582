#pragma once
// The plug-in entry table: one slot per kit function the game declares.
#include "moviekit/KitModule.h"

namespace mbs {

// The entry bound to that slot, cast back to its own signature; null until bound.
EntryPoint BoundEntry(Slot slot);
template <typename Function>
Function BoundEntryAs(Slot slot) {
    return reinterpret_cast<Function>(BoundEntry(slot));
}

}  // namespace mbs
