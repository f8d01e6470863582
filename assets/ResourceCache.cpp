#include "assets/ResourceCache.h"

#include "framework/run/Warning.h"

#include <filesystem>
#include <system_error>

namespace assets {
namespace {

// A help text is shown whole, in one go, and the text area's work grows with its lines: one of this
// size still shows within half a second even when every byte starts a line, twice this takes most
// of a second and 1 MB several. Sixteen times the longest shipped text.
constexpr std::uint64_t kMaxHelpTextBytes = 32 * 1024;

// Nothing by that name, not even a link: a link to a missing file is a broken file, which its
// loader reports with its reason.
bool nothingThere(const fw::FolderItem& file) {
    std::error_code error;
    return file.IsNull() ||
           std::filesystem::symlink_status(file.Path(), error).type() == std::filesystem::file_type::not_found;
}

// Without the folder, the folder is named once rather than each file in it.
void warnMissing(const char* fileName) {
    const fw::FolderItem folder = ResourcesFolder();
    if (folder.IsNull())
        MissingResourcesFolder();
    else
        fw::Warn(folder.Child(fileName).Path().string(), "cannot be loaded");
}

}  // namespace

fw::FolderItem ResourcesFolder() { return fw::GetApplicationBundleResources(); }

std::string MissingResourcesFolder() {
    const std::string why = fw::WhyNoApplicationBundleResources();
    if (why.empty()) return {};
    const std::filesystem::path lookedIn = fw::ApplicationBundleResourcesPath();
    const std::string folder = lookedIn.empty() ? "Resources" : lookedIn.string();
    const std::string reason = "the resources folder " + why + ": no picture, sound or help text can be loaded";
    fw::Warn(folder, reason);
    return fw::WarningLine(folder, reason);
}

fw::Picture PictureCache::Get() {
    if (!pic_.IsNull()) return pic_;
    pic_ = ResourcesFolder().Child(fileName_).OpenAsPicture();
    if (pic_.IsNull() && !warned_) {
        warned_ = true;  // looked for again at every call, but reported once
        warnMissing(fileName_);
    }
    return pic_;
}

void PictureCache::ReadAhead() const {
    if (!pic_.IsNull()) return;
    const fw::FolderItem file = ResourcesFolder().Child(fileName_);
    if (!file.IsNull()) fw::Picture::ReadAhead(file.Path().string());
}

fw::Sound SoundCache::Get() {
    if (!loaded_) {
        loaded_ = true;
        const fw::FolderItem file = ResourcesFolder().Child(fileName_);
        if (nothingThere(file))
            warnMissing(fileName_);
        else
            permaSound_ = file.OpenAsSound();  // which reports a broken file itself
    }
    return permaSound_;
}

std::string TextCache::Get() {
    if (!loaded_) {
        loaded_ = true;
        const fw::FolderItem file = ResourcesFolder().Child(fileName_);
        if (nothingThere(file)) {
            warnMissing(fileName_);
        } else if (auto stream = file.OpenAsUtf8TextFile(kMaxHelpTextBytes)) {  // which reports a broken file itself
            permaText_ = stream->ReadAll();
            stream->Close();
        }
    }
    return permaText_;
}

}  // namespace assets
