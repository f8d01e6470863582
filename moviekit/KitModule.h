#pragma once
// What the movie kit's part of the sound module hands the kit: its entries, found by the
// declaration texts the game binds them by, and the tests' hold on decoding.
#include "framework/audio/SoundModule.h"
#include "moviekit/Movie.h"
#include "moviekit/MoviePlayback.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace mbs {

enum class Slot : std::size_t { OpenMovie, Play, Stop, SetVolume, StringXor, Count };

inline constexpr std::array<std::string_view, static_cast<std::size_t>(Slot::Count)> kDeclarations = {
    "OpenMovieFromStringMBS(data as string, name as string, mime as string) as movie",
    "movie.PlayMBS",
    "movie.StopMBS",
    "movie.VolumeMBS as integer.Set",
    "StringXORMBS(a as string,b as string) as string",
};

constexpr std::string_view DeclarationOf(Slot slot) { return kDeclarations[static_cast<std::size_t>(slot)]; }

// The kit's own signatures of the five entries.
using OpenMovieEntry = Movie (*)(const std::string&, const std::string&, const std::string&);
using PlaybackEntry = void (*)(MoviePlayback&);
using SetVolumeEntry = void (*)(MoviePlayback&, int);
using StringXorEntry = std::string (*)(const std::string&, const std::string&);

// One side's entries, and the one bound to a declaration; null for a text the kit does not know.
struct Export {
    Slot slot;
    EntryPoint entry;
};
template <std::size_t N>
EntryPoint FindExport(const Export (&exports)[N], std::string_view declaration) {
    for (const Export& exported : exports)
        if (DeclarationOf(exported.slot) == declaration) return exported.entry;
    return nullptr;
}

struct KitModule {
    fw::sound_module::TableStamp stamp;                  // StampOf<KitModule>(); first in every build
    EntryPoint (*lookup)(std::string_view declaration);  // null for a text the kit does not know
    void (*holdDecoding)(bool hold);
};

// The module's entry for the kit, by this name: null, said once on stderr, when the kit cannot
// decode movies for the mixer.
inline constexpr char kKitEntryName[] = "matchgame_movie_kit";
using KitEntry = const KitModule* (*)();

}  // namespace mbs
