#include "moviekit/EntryTable.h"

namespace mbs {
namespace {

using Table = std::array<EntryPoint, static_cast<std::size_t>(Slot::Count)>;

Table& EntryTable() {
    static Table table{};
    return table;
}

}  // namespace

EntryPoint BoundEntry(Slot slot) { return EntryTable()[static_cast<std::size_t>(slot)]; }

// Binding needs nothing of the sound module, so it costs start-up nothing.
void InitPluginEntrypoints() {
    Table& table = EntryTable();
    for (std::size_t slot = 0; slot < table.size(); ++slot) {
        table[slot] = RuntimeLookupPluginEntrypoint(kDeclarations[slot]);
    }
}

}  // namespace mbs
