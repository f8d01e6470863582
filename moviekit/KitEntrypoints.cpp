// The kit's side of the binding, in the sound module: its five functions, found by their
// declaration texts.
#include "framework/audio/module/Mixer.h"
#include "framework/run/Warning.h"
#include "moviekit/AudioDecoder.h"
#include "moviekit/AudioTrack.h"
#include "moviekit/DecodeHold.h"
#include "moviekit/KitModule.h"
#include "moviekit/Scramble.h"
#include "moviekit/TunePlayback.h"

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
        return Refuse(
            name, std::to_string(data.size()) + " bytes is over the " + std::to_string(kMaxMovieBytes) + "-byte limit");
    }
    std::unique_ptr<AudioTrack> track = AudioTrack::Open(data, name);
    if (!track) {
        return Movie();
    }
    try {
        return Movie(std::make_shared<TunePlayback>(std::move(track), fw::mixer::OutputFormat()));
    } catch (const std::exception& error) {  // no memory or no thread left for it
        return Refuse(name, error.what());
    }
}

void Play(MoviePlayback& movie) { movie.Play(); }
void Stop(MoviePlayback& movie) { movie.Stop(); }
void SetVolume(MoviePlayback& movie, int volume256) { movie.SetVolume(volume256); }

const Export kExports[] = {
    {Slot::OpenMovie, reinterpret_cast<EntryPoint>(static_cast<OpenMovieEntry>(OpenMovie))},
    {Slot::Play, reinterpret_cast<EntryPoint>(static_cast<PlaybackEntry>(Play))},
    {Slot::Stop, reinterpret_cast<EntryPoint>(static_cast<PlaybackEntry>(Stop))},
    {Slot::SetVolume, reinterpret_cast<EntryPoint>(static_cast<SetVolumeEntry>(SetVolume))},
    {Slot::StringXor, reinterpret_cast<EntryPoint>(static_cast<StringXorEntry>(XorWithKey))},
};

EntryPoint Lookup(std::string_view declaration) { return FindExport(kExports, declaration); }

const KitModule kKit{fw::sound_module::StampOf<KitModule>(), Lookup, HoldDecodes};

const KitModule* StartKit() {
    if (!fw::mixer::Started() || !PrepareDecoder(fw::mixer::OutputFormat())) {
        fw::Warn("movie kit", "could not start; no music will play");
        return nullptr;
    }
    return &kKit;
}

}  // namespace
}  // namespace mbs

extern "C" __attribute__((visibility("default"))) const mbs::KitModule* matchgame_movie_kit() {
    static const mbs::KitModule* const kit = mbs::StartKit();
    return kit;
}
