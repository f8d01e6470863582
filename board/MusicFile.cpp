#include "board/MusicFile.h"

#include "app/Settings.h"
#include "assets/ResourceCache.h"

namespace {
// A music file larger than this counts as missing.
constexpr std::uint64_t kMaxMusicFileBytes = 32ull << 20;
}  // namespace

bool PlayMusicFile(const std::string& fileName, mbs::Movie& movie, std::string& myData) {
    auto stream = assets::ResourcesFolder().Child(fileName).OpenAsBinaryFile(kMaxMusicFileBytes);
    if (!stream) return false;
    myData.clear();
    myData = stream->Read(stream->Length());
    stream->Close();
    myData = mbs::StringXORMBS(myData, settings::kMusicKey);
    if (myData.empty()) return false;
    movie = mbs::OpenMovieFromStringMBS(myData, fileName, "");
    if (movie.IsNull()) return false;  // the data could not be opened: tried again at the next tick
    movie.VolumeMBS(100);
    movie.PlayMBS();
    return true;
}
