#pragma once
// The plug-in entry table: one slot per kit function the game declares.
#include "moviekit/Movie.h"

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

// The entry bound to that slot, cast back to its own signature; null until bound.
EntryPoint BoundEntry(Slot slot);
template <typename Function>
Function BoundEntryAs(Slot slot) {
    return reinterpret_cast<Function>(BoundEntry(slot));
}

// The kit's own signatures of the five entries.
using OpenMovieEntry = Movie (*)(const std::string&, const std::string&, const std::string&);
using PlaybackEntry = void (*)(MoviePlayback&);
using SetVolumeEntry = void (*)(MoviePlayback&, int);
using StringXorEntry = std::string (*)(const std::string&, const std::string&);

}  // namespace mbs
