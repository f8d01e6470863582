// The entries the game binds at start-up, before the sound module has loaded: each waits for the
// module and calls the kit's own entry there, or does nothing without it.
#include "framework/audio/SoundModuleLoader.h"
#include "framework/run/Warning.h"
#include "moviekit/EntryTable.h"
#include "moviekit/Seams.h"

#include <atomic>

namespace mbs {
namespace {

// Null, said once, when the module's kit is laid out otherwise than the program's.
const KitModule* Checked(const KitModule* kit) {
    namespace module = fw::sound_module;
    const std::string mismatch = kit ? module::StampMismatch(kit->stamp, module::StampOf<KitModule>()) : "";
    if (mismatch.empty()) return kit;
    fw::Warn(module::ModuleFile(), "the sound module's movie kit " + mismatch + "; no music will play");
    return nullptr;
}

const KitModule* LoadedKit() {
    static std::atomic<const KitModule*> kit{nullptr};
    if (const KitModule* known = kit.load()) return known;
    const auto entry = reinterpret_cast<KitEntry>(fw::sound_module::Symbol(kKitEntryName));
    const KitModule* found = entry != nullptr ? Checked(entry()) : nullptr;
    kit.store(found);
    return found;
}

template <typename Function>
Function KitEntryAs(Slot slot) {
    const KitModule* kit = LoadedKit();
    return kit != nullptr ? reinterpret_cast<Function>(kit->lookup(DeclarationOf(slot))) : nullptr;
}

Movie OpenMovie(const std::string& data, const std::string& name, const std::string& mime) {
    const auto entry = KitEntryAs<OpenMovieEntry>(Slot::OpenMovie);
    return entry != nullptr ? entry(data, name, mime) : Movie();
}

template <Slot slot>
void OnPlayback(MoviePlayback& movie) {
    if (const auto entry = KitEntryAs<PlaybackEntry>(slot)) entry(movie);
}

void SetVolume(MoviePlayback& movie, int volume256) {
    if (const auto entry = KitEntryAs<SetVolumeEntry>(Slot::SetVolume)) entry(movie, volume256);
}

std::string StringXor(const std::string& a, const std::string& b) {
    const auto entry = KitEntryAs<StringXorEntry>(Slot::StringXor);
    return entry != nullptr ? entry(a, b) : std::string();
}

const Export kExports[] = {
    {Slot::OpenMovie, reinterpret_cast<EntryPoint>(static_cast<OpenMovieEntry>(OpenMovie))},
    {Slot::Play, reinterpret_cast<EntryPoint>(static_cast<PlaybackEntry>(OnPlayback<Slot::Play>))},
    {Slot::Stop, reinterpret_cast<EntryPoint>(static_cast<PlaybackEntry>(OnPlayback<Slot::Stop>))},
    {Slot::SetVolume, reinterpret_cast<EntryPoint>(static_cast<SetVolumeEntry>(SetVolume))},
    {Slot::StringXor, reinterpret_cast<EntryPoint>(static_cast<StringXorEntry>(StringXor))},
};

}  // namespace

EntryPoint RuntimeLookupPluginEntrypoint(std::string_view declaration) { return FindExport(kExports, declaration); }

bool KitStarted() { return BoundEntry(Slot::OpenMovie) != nullptr && LoadedKit() != nullptr; }

void seams::HoldDecoding(bool hold) {
    if (const KitModule* kit = LoadedKit()) kit->holdDecoding(hold);
}

}  // namespace mbs
