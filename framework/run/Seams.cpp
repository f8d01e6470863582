/*
 * Keeps every test override in one static Overrides, written by the Set and Intercept calls and
 * read back through the matching getters; an empty function or nullopt stands for no override.
 * Reset swaps in a fresh Overrides and also turns the manual clock off, which is not held here.
 */
#include "framework/run/Seams.h"

namespace fw::seams {
namespace {

struct Overrides {
    std::function<int(int, int)> randomSource;
    std::optional<int> systemVersion;
    std::optional<std::filesystem::path> installFolder;
    std::optional<std::filesystem::path> preferencesFolder;
    std::function<void(const std::string&)> msgBox;
    std::function<void(const std::string&)> showURL;
    std::function<void(const std::string&)> speech;
    std::optional<std::chrono::seconds> soundModuleLoadWait;
};

Overrides& overrides() {
    // Built on first use, so it exists whenever a seam is first set or read, even from another
    // static's initialiser.
    static Overrides instance;
    return instance;
}

}  // namespace

void SetRandomSource(std::function<int(int, int)> source) { overrides().randomSource = std::move(source); }
void SetSystemVersion(std::optional<int> version) { overrides().systemVersion = version; }
void SetInstallFolder(std::optional<std::filesystem::path> folder) { overrides().installFolder = std::move(folder); }
void SetPreferencesFolder(std::optional<std::filesystem::path> folder) {
    overrides().preferencesFolder = std::move(folder);
}
void InterceptMsgBox(std::function<void(const std::string&)> handler) { overrides().msgBox = std::move(handler); }
void InterceptShowURL(std::function<void(const std::string&)> handler) { overrides().showURL = std::move(handler); }

void InterceptSpeech(std::function<void(const std::string&)> handler) { overrides().speech = std::move(handler); }

void SetSoundModuleLoadWait(std::optional<std::chrono::seconds> wait) { overrides().soundModuleLoadWait = wait; }

void Reset() {
    // A value-initialised Overrides empties every function and optional, so a field added later
    // resets too.
    overrides() = Overrides{};
    UseManualClock(false);
}

// The function getters hand out references into the static: one held across a later Intercept sees
// the new handler, and one held across Reset sees an empty one.
const std::function<int(int, int)>& RandomSource() { return overrides().randomSource; }
std::optional<int> SystemVersion() { return overrides().systemVersion; }
std::optional<std::filesystem::path> InstallFolder() { return overrides().installFolder; }
std::optional<std::filesystem::path> PreferencesFolder() { return overrides().preferencesFolder; }
const std::function<void(const std::string&)>& MsgBoxInterceptor() { return overrides().msgBox; }
const std::function<void(const std::string&)>& ShowURLInterceptor() { return overrides().showURL; }
const std::function<void(const std::string&)>& SpeechInterceptor() { return overrides().speech; }
std::optional<std::chrono::seconds> SoundModuleLoadWait() { return overrides().soundModuleLoadWait; }

}  // namespace fw::seams
