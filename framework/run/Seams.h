#pragma once
// What tests may set in place of the machine: the random source, the system version, the install
// and settings folders, the clock of the timers, where message boxes and web addresses go, and how
// long the sound module may take to load.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace fw::seams {

void SetRandomSource(std::function<int(int low, int high)> source);
// A version the system query answers; nullopt makes the query fail, as it does on this platform.
void SetSystemVersion(std::optional<int> version);
// The executable counts as <folder>/bin/matchgame and the resources as <folder>/Resources.
void SetInstallFolder(std::optional<std::filesystem::path> folder);
void SetPreferencesFolder(std::optional<std::filesystem::path> folder);
void InterceptMsgBox(std::function<void(const std::string& message)> handler);
void InterceptShowURL(std::function<void(const std::string& address)> handler);
// Speech goes to the handler, text and all, in place of the speakers.
void InterceptSpeech(std::function<void(const std::string& text)> handler);

// While set, the audio device stays awake (setting it returns once it is): one unbroken stream for
// a test that records the output, and no device threads coming and going.
void KeepAudioDeviceAwake(bool awake);
// How long a call that needs the sound module waits while it loads; nullopt: the program's own few
// seconds, which a test on a busy machine may outlast without anything being wrong.
void SetSoundModuleLoadWait(std::optional<std::chrono::seconds> wait);

// With the manual clock, timers fire only when a test advances it.
void UseManualClock(bool manual);
bool ManualClock();
void AdvanceClock(int milliseconds);

// Puts every seam back to the machine's own.
void Reset();

// Read by the framework.
const std::function<int(int, int)>& RandomSource();
std::optional<int> SystemVersion();
std::optional<std::filesystem::path> InstallFolder();
std::optional<std::filesystem::path> PreferencesFolder();
const std::function<void(const std::string&)>& MsgBoxInterceptor();
const std::function<void(const std::string&)>& ShowURLInterceptor();
const std::function<void(const std::string&)>& SpeechInterceptor();
std::optional<std::chrono::seconds> SoundModuleLoadWait();

}  // namespace fw::seams
