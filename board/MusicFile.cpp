#include "board/MusicFile.h"

#include <map>
#include <optional>

#include "app/MusicKey.h"
#include "app/mGlobals.h"
#include "assets/ResourceCache.h"
#include "framework/files/FileIdentity.h"
#include "framework/run/Warning.h"

namespace {

// Tune files read and refused in this run, by path, as they were then. Reading and opening one
// again would give the same refusal, so until it changes it is left alone.
std::map<std::string, fw::FileIdentity>& RefusedTuneFiles() {
    static std::map<std::string, fw::FileIdentity> refused;
    return refused;
}

bool RefusedAsItIs(const std::string& path, const fw::FileIdentity& identity) {
    const auto refused = RefusedTuneFiles().find(path);
    return refused != RefusedTuneFiles().end() && refused->second == identity;
}

// Why the file is no tune file to read; nullopt when it is one.
std::optional<std::string> Unreadable(const fw::FolderItem& file, const std::optional<fw::FileIdentity>& identity) {
    if (!identity) {
        if (!file.Exists()) return "missing";
        return file.IsFolder() ? "a folder" : "not a regular file";
    }
    if (identity->size == 0) return "empty";
    if (identity->size > kMaxMusicFileBytes) return "over the " + std::to_string(kMaxMusicFileBytes) + "-byte limit";
    return std::nullopt;
}

}  // namespace

bool PlayMusicFile(const std::string& fileName, mbs::Movie& movie, std::string& myData) {
    const fw::FolderItem file = assets::ResourcesFolder().Child(fileName);
    const std::string path = file.IsNull() ? fileName : file.Path().string();
    const std::optional<fw::FileIdentity> identity = fw::RegularFileIdentity(file);
    if (const auto reason = Unreadable(file, identity)) {
        fw::Warn(path, "the tune file is " + *reason);
        return false;
    }
    if (RefusedAsItIs(path, *identity)) return false;
    auto stream = file.OpenAsBinaryFile(kMaxMusicFileBytes);
    if (!stream) {
        fw::Warn(path, "the tune file could not be read");
        return false;
    }
    myData.clear();
    myData = stream->Read(stream->Length());
    stream->Close();
    myData = mbs::StringXORMBS(myData, settings::kMusicKey);
    if (myData.empty()) return false;  // the kit is not there: it has said so
    // Named by its path, so the kit's reason for a refusal names the file the player can find.
    movie = mbs::OpenMovieFromStringMBS(myData, path, "");
    if (movie.IsNull()) {
        RefusedTuneFiles()[path] = *identity;
        return false;  // looked for again at the next tick
    }
    movie.VolumeMBS(100);
    movie.PlayMBS();
    return true;
}

void PlayRequestedTune(const std::string& fileName, mbs::Movie& movie, std::string& myData, bool& playing) {
    if (!mGlobals::bBackgroundSoundOn || !mGlobals::bRestartMusic || playing) return;
    if (!PlayMusicFile(fileName, movie, myData)) return;
    playing = true;
    mGlobals::bRestartMusic = false;
}
