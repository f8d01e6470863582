#pragma once
// An install folder of the test's own, in place of the build's while it lives: <folder>/Resources,
// empty or holding links to the build's files but its tunes, for the test to fill.
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "framework/run/Seams.h"

namespace fixtures {

class OwnResources {
public:
    enum class Start { Empty, BuildFilesButTunes };

    explicit OwnResources(Start start = Start::Empty) {
        namespace fs = std::filesystem;
        const fs::path install(folder_.path().toStdString());
        resources_ = install / "Resources";
        fs::create_directory(resources_);
        if (start == Start::BuildFilesButTunes)
            for (const auto& file : fs::directory_iterator(fs::path(MATCHGAME_BUILD_DIR) / "Resources"))
                if (!file.path().filename().string().ends_with("-Converted.mov"))
                    fs::create_symlink(file.path(), resources_ / file.path().filename());
        fw::seams::SetInstallFolder(install);
    }
    ~OwnResources() { fw::seams::SetInstallFolder(std::nullopt); }
    OwnResources(const OwnResources&) = delete;
    OwnResources& operator=(const OwnResources&) = delete;

    std::filesystem::path File(const std::string& name) const { return resources_ / name; }

    // Replaces the file, never writing through a link into the build; nullopt only removes it.
    void Write(const std::string& name, const std::optional<std::string>& bytes) const {
        std::filesystem::remove(File(name));
        if (bytes) std::ofstream(File(name), std::ios::binary) << *bytes;
    }
    void CopyFromBuild(const std::string& name) const {
        std::filesystem::copy_file(std::filesystem::path(MATCHGAME_BUILD_DIR) / "Resources" / name, File(name),
                                   std::filesystem::copy_options::overwrite_existing);
    }

private:
    QTemporaryDir folder_;
    std::filesystem::path resources_;
};

}  // namespace fixtures
