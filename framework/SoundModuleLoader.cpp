#include "framework/SoundModuleLoader.h"

#include "framework/Files.h"
#include "framework/Warning.h"

#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace fw::sound_module {
namespace {

constexpr char kModuleFile[] = "libmatchgame_sound.so";
// How long a call that needs the module waits for it, at most: far more than loading takes on a
// machine however busy, short enough that a hang in a sound library does not hold the game.
constexpr int kLoadWaitSeconds = 5;

enum class State { NotStarted, Loading, Loaded, Failed };

struct Loader {
    std::mutex lock;
    std::condition_variable done;
    State state = State::NotStarted;
    bool gaveUpWaiting = false;
    void* handle = nullptr;
    const Api* api = nullptr;
    Host host{Warn, {}};
};

// Never destroyed: the module's threads may outlast the run's static objects.
Loader& TheLoader() {
    static Loader* loader = new Loader;
    return *loader;
}

// What dlopen says went wrong, without the path it names first when the fault is the file's own.
std::string LoadError(const std::string& path) {
    const std::string error = dlerror();
    return error.starts_with(path + ": ") ? error.substr(path.size() + 2) : error;
}

// Bound now rather than symbol by symbol on the event loop later.
const Api* Open(Loader& loader, const std::string& path) {
    loader.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (loader.handle == nullptr) {
        Warn(path, "the sound module could not be loaded (" + LoadError(path) + "); playing on without sound");
        return nullptr;
    }
    const auto entry = reinterpret_cast<Entry>(dlsym(loader.handle, kEntryName));
    if (entry == nullptr) {
        Warn(path, "is not this program's sound module; playing on without sound");
        return nullptr;
    }
    const Api* api = entry(&loader.host);
    return api->start() ? api : nullptr;
}

void Load() {
    Loader& loader = TheLoader();
    const std::filesystem::path folder = ModulesPath();
    const Api* api = folder.empty() ? nullptr : Open(loader, (folder / kModuleFile).string());
    if (folder.empty()) Warn("sound module", "the program's own folder is unknown; playing on without sound");
    const std::lock_guard<std::mutex> guard(loader.lock);
    loader.api = api;
    loader.state = api ? State::Loaded : State::Failed;
    loader.done.notify_all();
}

}  // namespace

void StartLoading() {
    Loader& loader = TheLoader();
    const std::lock_guard<std::mutex> guard(loader.lock);
    if (loader.state != State::NotStarted) return;
    loader.state = State::Loading;
    std::thread(Load).detach();
}

const Api* Loaded() {
    StartLoading();
    Loader& loader = TheLoader();
    std::unique_lock<std::mutex> guard(loader.lock);
    if (loader.state == State::Loading && !loader.gaveUpWaiting &&
        !loader.done.wait_for(guard, std::chrono::seconds(kLoadWaitSeconds),
                              [&] { return loader.state != State::Loading; })) {
        loader.gaveUpWaiting = true;
        Warn("sound module",
             "still loading after " + std::to_string(kLoadWaitSeconds) + " s; silent until it has loaded");
    }
    return loader.api;
}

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

void FinishLoading() {
    Loader& loader = TheLoader();
    std::unique_lock<std::mutex> guard(loader.lock);
    loader.done.wait(guard, [&] { return loader.state != State::Loading; });
}

void SetApplicationName(const std::string& name) {
    Loader& loader = TheLoader();
    const std::lock_guard<std::mutex> guard(loader.lock);
    if (loader.state == State::NotStarted) loader.host.applicationName = name;
}

}  // namespace fw::sound_module
