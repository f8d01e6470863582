// The public face of the kit: every call goes through the entry table.
#include "moviekit/Movie.h"

#include "moviekit/EntryTable.h"

namespace mbs {
namespace {

void CallOnPlayback(Slot slot, const std::shared_ptr<MoviePlayback>& playback) {
    if (auto entry = BoundEntryAs<PlaybackEntry>(slot); entry && playback) {
        entry(*playback);
    }
}

}  // namespace

void Movie::PlayMBS() { CallOnPlayback(Slot::Play, playback_); }

void Movie::StopMBS() { CallOnPlayback(Slot::Stop, playback_); }

void Movie::VolumeMBS(int volume256) {
    if (auto entry = BoundEntryAs<SetVolumeEntry>(Slot::SetVolume); entry && playback_) {
        entry(*playback_, volume256);
    }
}

bool Movie::IsPlaying() const { return playback_ && playback_->IsPlaying(); }

int Movie::DurationMs() const { return playback_ ? playback_->DurationMs() : 0; }

int Movie::MixerVolume() const { return playback_ ? playback_->MixerVolume() : 0; }

std::string StringXORMBS(const std::string& a, const std::string& b) {
    auto entry = BoundEntryAs<StringXorEntry>(Slot::StringXor);
    return entry ? entry(a, b) : std::string();
}

Movie OpenMovieFromStringMBS(const std::string& data, const std::string& name, const std::string& mime) {
    auto entry = BoundEntryAs<OpenMovieEntry>(Slot::OpenMovie);
    return entry ? entry(data, name, mime) : Movie();
}

}  // namespace mbs
