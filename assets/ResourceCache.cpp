#include "assets/ResourceCache.h"

#include "framework/Warning.h"

namespace assets {
namespace {

// Without the folder, the folder is named once rather than each file in it.
void warnMissing(const char* fileName) {
    const fw::FolderItem folder = ResourcesFolder();
    if (folder.IsNull()) {
        const std::filesystem::path lookedIn = fw::ApplicationBundleResourcesPath();
        fw::Warn(lookedIn.empty() ? "Resources" : lookedIn.string(),
                 "the resources folder is missing: no picture, sound or help text can be loaded");
    } else {
        fw::Warn(folder.Child(fileName).Path().string(), "cannot be loaded");
    }
}

}  // namespace

fw::FolderItem ResourcesFolder() { return fw::GetApplicationBundleResources(); }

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
        if (file.Exists())
            permaSound_ = file.OpenAsSound();  // which reports a broken file itself
        else
            warnMissing(fileName_);
    }
    return permaSound_;
}

std::string TextCache::Get() {
    if (!loaded_) {
        loaded_ = true;
        if (auto stream = ResourcesFolder().Child(fileName_).OpenAsTextFile()) {
            permaText_ = stream->ReadAll();
            stream->Close();
        } else {
            warnMissing(fileName_);
        }
    }
    return permaText_;
}

}  // namespace assets
