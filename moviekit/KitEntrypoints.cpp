// The kit's side of the binding: its five functions, found by their declaration texts.
#include "framework/AudioDevice.h"
#include "moviekit/AudioDecoder.h"
#include "moviekit/EntryTable.h"
#include "moviekit/MoviePlayback.h"
#include "moviekit/Scramble.h"

#include "framework/Warning.h"

namespace mbs {
namespace {

// Larger music files count as missing.
constexpr std::size_t kMaxMovieBytes = 64u << 20;

Movie OpenMovie(const std::string& data, const std::string& name, const std::string& /*mime*/) {
    if (data.size() > kMaxMovieBytes) {
        fw::Warn(name, "the tune was not opened: " + std::to_string(data.size()) + " bytes is over the " +
                           std::to_string(kMaxMovieBytes) + "-byte limit");
        return Movie();
    }
    std::optional<std::vector<std::uint8_t>> pcm = DecodeFirstAudioTrack(data, name, fw::audio::OutputFormat());
    return pcm ? Movie(std::make_shared<MoviePlayback>(std::move(*pcm))) : Movie();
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
