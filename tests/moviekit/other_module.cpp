// Sound modules that are not this build's own, for the loader's tests; the one variant a build of
// this file defines decides how each differs. ONE_MORE_ENTRY and OTHER_VERSION: an entry table of
// another build, which the program must refuse before it calls any entry. START_HANGS: audio that
// never starts, as with a sound server that never answers. START_HELD: audio that starts when the
// test program lets it, and that tells the program it is starting and closing. KIT_OTHER_VERSION:
// the movie kit's table of another build. NEEDS_ADDRESS_SANITIZER, built with that sanitizer: a
// module whose runtime must be in the program from its start. NULL_TABLE: an entry that hands over
// no table at all. CONSTRUCTOR_HANGS: a library whose start-up hangs as it is loaded, which tells
// the program first when the program has a hook for it. START_HELD also decodes every sound.
#include "framework/audio/SoundModule.h"
#include "moviekit/KitModule.h"

#include <unistd.h>

#ifdef START_HELD
// The test program's own, which it exports.
extern "C" void matchgame_test_module_starts();
extern "C" void matchgame_test_module_closes();
#endif

#ifdef CONSTRUCTOR_HANGS
extern "C" __attribute__((weak)) void matchgame_test_module_constructs();
#endif

namespace {

namespace module = fw::sound_module;

bool Start() {
#ifdef START_HANGS
    for (;;) pause();
#elif defined(START_HELD)
    matchgame_test_module_starts();
#endif
    return true;
}

void Close() {
#ifdef START_HELD
    matchgame_test_module_closes();
#endif
}

#ifdef CONSTRUCTOR_HANGS
__attribute__((constructor)) void HangAsLoaded() {
    if (matchgame_test_module_constructs) matchgame_test_module_constructs();
    for (;;) pause();
}
#endif

#ifdef START_HELD
struct HeldSound : fw::Sound::Data {
    bool playing = false;
    void Play() override { playing = true; }
    bool IsPlaying() const override { return playing; }
    void Stop() override { playing = false; }
    int LengthMs() const override { return 1; }
};

std::shared_ptr<fw::Sound::Data> SoundFromWav(const std::string&, const std::string&) {
    return std::make_shared<HeldSound>();
}
#endif

struct Table {
    module::Api api;
#ifdef ONE_MORE_ENTRY
    void (*added)();
#endif
};

#ifdef OTHER_VERSION
constexpr std::uint32_t kVersion = module::kTablesVersion + 1;
#else
constexpr std::uint32_t kVersion = module::kTablesVersion;
#endif

// Only the entries the program may call before it refuses the module.
Table MakeTable() {
    Table table{};
    table.api.stamp = {kVersion, sizeof(Table)};
    table.api.start = Start;
    table.api.close = Close;
#ifdef START_HELD
    table.api.soundFromWav = SoundFromWav;
#endif
    return table;
}

const Table kTable = MakeTable();

}  // namespace

extern "C" __attribute__((visibility("default"))) const module::Api* matchgame_sound_module(const module::Host*) {
#ifdef NULL_TABLE
    return nullptr;
#else
    return &kTable.api;
#endif
}

#ifdef KIT_OTHER_VERSION
extern "C" __attribute__((visibility("default"))) const mbs::KitModule* matchgame_movie_kit() {
    static const mbs::KitModule kit{{module::kTablesVersion + 1, sizeof(mbs::KitModule)}, nullptr, nullptr};
    return &kit;
}
#endif
