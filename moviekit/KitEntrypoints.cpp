// The kit's side of the binding: its five functions, found by their declaration texts.
#include "framework/AudioDevice.h"
#include "moviekit/AudioTrack.h"
#include "moviekit/EntryTable.h"
#include "moviekit/MoviePlayback.h"
#include "moviekit/Scramble.h"

#include <exception>

namespace mbs {
namespace {

// Larger music files count as missing.
constexpr std::size_t kMaxMovieBytes = 64u << 20;

Movie Refuse(const std::string& name, const std::string& reason) {
    WarnNotOpened(name, reason);
    return Movie();
}

// Checks the movie on the caller's thread; its sound is decoded on a thread of the movie's own.
Movie OpenMovie(const std::string& data, const std::string& name, const std::string& /*mime*/) {
    if (data.size() > kMaxMovieBytes) {
        return Refuse(name, std::to_string(data.size()) + " bytes is over the " + std::to_string(kMaxMovieBytes) +
                                "-byte limit");
    }
    std::unique_ptr<AudioTrack> track = AudioTrack::Open(data, name);
    if (!track) {
        return Movie();
    }
    try {
        return Movie(std::make_shared<MoviePlayback>(std::move(track), fw::audio::OutputFormat()));
    } catch (const std::exception& error) {  // no memory or no thread left for it
        return Refuse(name, error.what());
    }
}

void Play(MoviePlayback& movie) { movie.Play(); }
void Stop(MoviePlayback& movie) { movie.Stop(); }
void SetVolume(MoviePlayback& movie, int volume256) { movie.SetVolume(volume256); }

struct Export {
    Slot slot;
    EntryPoint entry;
};

const Export kExports[] = {
    {Slot::OpenMovie, reinterpret_cast<EntryPoint>(static_cast<OpenMovieEntry>(OpenMovie))},
    {Slot::Play, reinterpret_cast<EntryPoint>(static_cast<PlaybackEntry>(Play))},
    {Slot::Stop, reinterpret_cast<EntryPoint>(static_cast<PlaybackEntry>(Stop))},
    {Slot::SetVolume, reinterpret_cast<EntryPoint>(static_cast<SetVolumeEntry>(SetVolume))},
    {Slot::StringXor, reinterpret_cast<EntryPoint>(static_cast<StringXorEntry>(XorWithKey))},
};

}  // namespace

EntryPoint RuntimeLookupPluginEntrypoint(std::string_view declaration) {
    for (const Export& exported : kExports) {
        if (DeclarationOf(exported.slot) == declaration) {
            return exported.entry;
        }
    }
    return nullptr;
}

}  // namespace mbs
