#include "windows/PreferencesFile.h"

#include <memory>
#include <string>

#include "app/Settings.h"
#include "framework/Files.h"
#include "framework/System.h"
#include "framework/Warning.h"

namespace {

std::string PreferencesText(bool backgroundMusicOn, bool soundOn) {
    return std::string(backgroundMusicOn ? "backgroundmusic:on" : "backgroundmusic:off") + fw::EndOfLine() +
           (soundOn ? "sound:on" : "sound:off") + fw::EndOfLine();
}

// The stream that replaces the file, or nullptr; every failure has been reported once.
std::shared_ptr<fw::TextOutputStream> CreatePreferencesFile() {
    const fw::FolderItem file = fw::SpecialFolder::Preferences().Child(settings::kPreferencesIdentifier);
    if (file.IsNull() || file.IsFolder()) {
        fw::Warn(settings::kPreferencesIdentifier, "there is no place for the preferences file");
        return nullptr;
    }
    return file.CreateTextFile();  // makes the settings folder when it is missing
}

}  // namespace

void WritePreferencesFile(bool backgroundMusicOn, bool soundOn) {
    const std::string text = PreferencesText(backgroundMusicOn, soundOn);
    const auto stream = CreatePreferencesFile();
    if (!stream) return;
    stream->Write(text);
    stream->Close();  // replaces the file whole, or leaves the old one and warns
}
