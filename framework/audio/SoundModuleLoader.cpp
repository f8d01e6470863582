#include "framework/audio/SoundModuleLoader.h"

#include "framework/audio/ModuleImage.h"
#include "framework/files/Files.h"
#include "framework/files/RegularFile.h"
#include "framework/run/Seams.h"
#include "framework/run/Warning.h"

#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

namespace fw::sound_module {
namespace {

constexpr char kModuleFile[] = "libmatchgame_sound.so";
// Far more than the module takes in any build of it (a few MB with the sanitizers).
constexpr std::uint64_t kMaxModuleBytes = 64ull << 20;
// How long a call that needs the module waits for it, at most: far more than loading takes on a
// working machine, short enough that a hang in a sound library, or a machine too busy to load it in
// time, does not hold the game, which is silent until the module has loaded.
constexpr std::chrono::seconds kLoadWait{5};

enum class State { NotStarted, Loading, Loaded, Failed };

struct Loader {
    std::mutex lock;
    std::condition_variable done;
    State state = State::NotStarted;
    bool threadRunning = false;  // until the loader's thread has nothing left to do
    bool gaveUpWaiting = false;
    bool runEnded = false;  // a load still under way then starts no audio
    void* handle = nullptr;
    const Api* api = nullptr;
    Host host{Warn, {}};
};

// Never destroyed: the module's threads may outlast the run's static objects.
Loader& TheLoader() {
    static Loader* loader = new Loader;
    return *loader;
}

bool RunEnded(Loader& loader) {
    const std::lock_guard<std::mutex> guard(loader.lock);
    return loader.runEnded;
}

void Refuse(const std::string& path, const std::string& why) {
    Warn(path, "the sound module " + why + "; playing on without sound");
}

// What dlopen says went wrong, without the path it names first when the fault is the file's own.
std::string LoadError(const std::string& path) {
    const std::string error = dlerror();
    return error.starts_with(path + ": ") ? error.substr(path.size() + 2) : error;
}

// Maps the module through the descriptor it was checked on, so the file checked is the file loaded
// whatever takes its place meanwhile; null, said once, when it is not fit to load.
void* OpenChecked(const std::string& path) {
    RegularFile file(path);
    if (!file.IsOpen()) {
        Refuse(path, file.Missing() ? "is missing" : file.Problem());
        return nullptr;
    }
    const std::optional<std::string> image = file.ReadAll(kMaxModuleBytes);  // refused by its size first
    if (const std::string why = image ? WhyNotLoadable(*image) : file.Problem(); !why.empty()) {
        Refuse(path, why);
        return nullptr;
    }
    const std::string descriptorPath = "/proc/self/fd/" + std::to_string(file.Descriptor());
    void* handle = dlopen(descriptorPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) Refuse(path, "could not be loaded (" + LoadError(descriptorPath) + ")");
    return handle;
}

// Bound now rather than symbol by symbol on the event loop later.
const Api* Open(Loader& loader, const std::string& path) {
    loader.handle = OpenChecked(path);
    if (loader.handle == nullptr) return nullptr;
    const auto entry = reinterpret_cast<Entry>(dlsym(loader.handle, kEntryName));
    if (entry == nullptr) {
        Refuse(path, std::string("has no entry ") + kEntryName);
        return nullptr;
    }
    const Api* api = entry(&loader.host);
    const std::string why = api ? StampMismatch(api->stamp, StampOf<Api>()) : "hands over no entry table";
    if (!why.empty()) {
        Refuse(path, why);
        return nullptr;
    }
    return api;
}

// The path comes from the thread that starts the load: the program's own folder is a static
// object, which the end of the run may destroy while this thread still runs.
void Load(const std::string& path) {
    Loader& loader = TheLoader();
    if (path.empty()) Warn("sound module", "the program's own folder is unknown; playing on without sound");
    const Api* api = path.empty() || RunEnded(loader) ? nullptr : Open(loader, path);
    // Once the run has ended nobody needs the audio, and the end waits for no device.
    const bool started = api != nullptr && !RunEnded(loader) && api->start();
    std::unique_lock<std::mutex> guard(loader.lock);
    // Nor does the end wait for a start under way: audio it started meanwhile is closed here, and
    // from now on the end finds the module loaded and closes it itself.
    const bool startedAsTheRunEnded = started && loader.runEnded;
    loader.api = started && !startedAsTheRunEnded ? api : nullptr;
    loader.state = loader.api != nullptr ? State::Loaded : State::Failed;
    loader.done.notify_all();
    guard.unlock();
    if (startedAsTheRunEnded) api->close();
    guard.lock();
    loader.threadRunning = false;
}

}  // namespace

std::string ModuleFile() {
    const std::filesystem::path folder = ModulesPath();
    return folder.empty() ? std::string() : (folder / kModuleFile).string();
}

std::string StampMismatch(const TableStamp& found, const TableStamp& expected) {
    if (found == expected) return {};
    auto describe = [](const TableStamp& stamp) {
        return "version " + std::to_string(stamp.version) + " of " + std::to_string(stamp.size) + " bytes";
    };
    return "is of another build of the program (its entry table is " + describe(found) + ", this program's " +
           describe(expected) + ")";
}

void StartLoading() {
    Loader& loader = TheLoader();
    const std::lock_guard<std::mutex> guard(loader.lock);
    if (loader.state != State::NotStarted) return;
    loader.state = State::Loading;
    loader.threadRunning = true;
    std::thread(Load, ModuleFile()).detach();
}

Outcome LoadedOrStillLoading() {
    StartLoading();
    Loader& loader = TheLoader();
    const std::chrono::seconds wait = seams::SoundModuleLoadWait().value_or(kLoadWait);
    std::unique_lock<std::mutex> guard(loader.lock);
    if (loader.state == State::Loading && !loader.gaveUpWaiting &&
        !loader.done.wait_for(guard, wait, [&] { return loader.state != State::Loading; })) {
        loader.gaveUpWaiting = true;
        Warn("sound module", "still loading after " + std::to_string(wait.count()) + " s; silent until it has loaded");
    }
    return {loader.api, loader.state == State::Loading};
}

const Api* Loaded() { return LoadedOrStillLoading().api; }

const Api* IfLoaded() {
    Loader& loader = TheLoader();
    const std::lock_guard<std::mutex> guard(loader.lock);
    return loader.api;
}

void* Symbol(const char* name) {
    Loaded();
    Loader& loader = TheLoader();
    const std::lock_guard<std::mutex> guard(loader.lock);
    return loader.api != nullptr ? dlsym(loader.handle, name) : nullptr;
}

bool LoadUnderWay() {
    Loader& loader = TheLoader();
    const std::lock_guard<std::mutex> guard(loader.lock);
    return loader.threadRunning;
}

const Api* EndRun() {
    Loader& loader = TheLoader();
    const std::lock_guard<std::mutex> guard(loader.lock);
    loader.runEnded = true;
    return loader.api;
}

void SetApplicationName(const std::string& name) {
    Loader& loader = TheLoader();
    const std::lock_guard<std::mutex> guard(loader.lock);
    if (loader.state == State::NotStarted) loader.host.applicationName = name;
}

}  // namespace fw::sound_module
