#include "moviekit/DecodeHold.h"

#include <condition_variable>
#include <mutex>

namespace mbs {
namespace {

struct Hold {
    std::mutex lock;
    std::condition_variable changed;
    bool held = false;
};

Hold& TheHold() {
    static Hold hold;
    return hold;
}

}  // namespace

void HoldDecodes(bool hold) {
    {
        const std::lock_guard<std::mutex> guard(TheHold().lock);
        TheHold().held = hold;
    }
    TheHold().changed.notify_all();
}

void WaitWhileDecodingHeld(const std::atomic<bool>& cancelled) {
    std::unique_lock<std::mutex> guard(TheHold().lock);
    TheHold().changed.wait(guard, [&] { return !TheHold().held || cancelled.load(); });
}

void WakeHeldDecodes() {
    // Taken once, so that a decode between its look at the flag and its wait cannot miss the call.
    { const std::lock_guard<std::mutex> guard(TheHold().lock); }
    TheHold().changed.notify_all();
}

}  // namespace mbs
