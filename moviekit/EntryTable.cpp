#include "moviekit/EntryTable.h"

#include "framework/AudioDevice.h"
#include "framework/Warning.h"
#include "moviekit/AudioDecoder.h"


namespace mbs {
namespace {

using Table = std::array<EntryPoint, static_cast<std::size_t>(Slot::Count)>;

Table& EntryTable() {
    static Table table{};
    return table;
}

bool KitCanStart() { return fw::audio::Open() && PrepareDecoder(fw::audio::OutputFormat()); }

}  // namespace

EntryPoint BoundEntry(Slot slot) { return EntryTable()[static_cast<std::size_t>(slot)]; }

void InitPluginEntrypoints() {
    if (KitStarted()) {
        return;
    }
    if (!KitCanStart()) {
        fw::Warn("movie kit", "could not start; no music will play");
        return;
    }
    Table& table = EntryTable();
    for (std::size_t slot = 0; slot < table.size(); ++slot) {
        table[slot] = RuntimeLookupPluginEntrypoint(kDeclarations[slot]);
    }
}

bool KitStarted() { return BoundEntry(Slot::OpenMovie) != nullptr; }

}  // namespace mbs
