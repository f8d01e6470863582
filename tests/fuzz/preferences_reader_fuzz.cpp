// The preferences reader on any bytes as the file: it reads to the end, and a switch is on only
// when the file holds that switch's own line.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#include "app/App.h"
#include "app/Settings.h"
#include "app/mGlobals.h"
#include "framework/run/Seams.h"

namespace {

class ReadingApp : public App {
public:
    using App::mReadPreferences;
};

std::filesystem::path preferencesFile;

void RemoveFolder() { std::filesystem::remove_all(preferencesFile.parent_path()); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char folder[] = "/tmp/matchgame-fuzz-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    preferencesFile = std::filesystem::path(folder) / settings::kPreferencesIdentifier;
    std::atexit(RemoveFolder);
    fw::seams::SetPreferencesFolder(std::filesystem::path(folder));
    fw::_RuntimeRegisterAppObject(std::make_unique<ReadingApp>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // A new file each time: the file system flushes one cut to nothing and written again.
    std::filesystem::remove(preferencesFile);
    std::ofstream(preferencesFile, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    static_cast<ReadingApp&>(App::Instance()).mReadPreferences();
    if (mGlobals::bBackgroundSoundOn && !bytes.starts_with("backgroundmusic:on")) std::abort();
    if (mGlobals::bSoundOn && bytes.find("\nsound:on") == std::string_view::npos) std::abort();
    return 0;
}
