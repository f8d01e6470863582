#include "windows/PreferencesFile.h"

#include <memory>
#include <string>

#include "app/Settings.h"
#include "framework/files/Files.h"
#include "framework/run/System.h"
#include "framework/run/Warning.h"

namespace {

std::string PreferencesText(bool backgroundMusicOn, bool soundOn) {
    return std::string(backgroundMusicOn ? "backgroundmusic:on" : "backgroundmusic:off") + fw::EndOfLine() +
           (soundOn ? "sound:on" : "sound:off") + fw::EndOfLine();
}

// The stream that replaces the file, or nullptr; every failure has been reported once.
std::shared_ptr<fw::TextOutputStream> CreatePreferencesFile() {
    const fw::FolderItem folder = fw::SpecialFolder::Preferences();
    if (folder.IsNull()) {
        fw::Warn("preferences", "there is no settings folder (" + fw::SpecialFolder::WhyNoPreferences() +
                                    "); the preferences are kept for this run only");
        return nullptr;
    }
    return folder.Child(settings::kPreferencesIdentifier).CreateTextFile();  // makes the folder when missing
}

}  // namespace

void WritePreferencesFile(bool backgroundMusicOn, bool soundOn) {
    const std::string text = PreferencesText(backgroundMusicOn, soundOn);
    const auto stream = CreatePreferencesFile();
    if (!stream) return;
    stream->Write(text);
    stream->Close();  // replaces the file whole, or leaves the old one and warns
}
