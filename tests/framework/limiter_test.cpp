// The last stage of the mix starts afresh only while no audio thread can be running it.
#include "framework/sound/Mixer.h"
#include "support/child_process.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

namespace {

std::mutex resetsLock;
std::vector<bool> openAtReset;

void NoteWhetherTheDeviceIsOpen() {
    const std::lock_guard<std::mutex> guard(resetsLock);
    openAtReset.push_back(Mix_QuerySpec(nullptr, nullptr, nullptr) != 0);
}

// SDL_mixer keeps the limiter in the output path across a close, so once a device opens, its audio
// thread may be running the limiter: the reset comes first, as the device opens the first time and
// each time again. The test runs in a child, whose mixer has opened no device before.
TEST(LimiterTest, StartsAfreshOnlyWhileNoDeviceIsOpen) {
    if (!fixtures::InChildProcess()) {
        const fixtures::ChildResult child = fixtures::RerunCurrentTestInChild({});
        EXPECT_EQ(child.exitCode, 0) << child.standardOutput << child.standardError;
        return;
    }
    fw::mixer::ObserveLimiterResets(NoteWhetherTheDeviceIsOpen);
    for (int opening = 0; opening < 2; ++opening) {
        ASSERT_TRUE(fw::mixer::Start());
        fw::mixer::Stop();
    }
    fw::mixer::ObserveLimiterResets(nullptr);
    const std::lock_guard<std::mutex> guard(resetsLock);
    EXPECT_EQ(openAtReset, std::vector<bool>(2, false));
}

}  // namespace
