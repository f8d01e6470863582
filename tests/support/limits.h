#pragma once
// The limits that catch a hang, and only that. Each leaves room over the slowest run seen of what it
// waits for in a release build on two busy cores, and stretches by the build's pace, set with the
// ctest limits in tests/CMakeLists.txt: a sanitized build gets the room it needs, and a hang in a
// release build shows within minutes.
#include <chrono>

namespace fixtures {

inline constexpr int kPace = MATCHGAME_TEST_PACE;

// What takes moments on a working machine: a window shown, a short sound played out.
inline constexpr std::chrono::milliseconds kPatience = kPace * std::chrono::seconds(20);
// The sound module's load, which a player's click waits for only a few seconds.
inline constexpr std::chrono::seconds kSoundModuleLoad = kPace * std::chrono::seconds(30);
// A process a test starts: the test run again, the resource generator, cmake. Less than the test's
// own limit under ctest, so that a child that hangs is named as one.
inline constexpr std::chrono::milliseconds kChildProcess = kPace * std::chrono::minutes(4);

}  // namespace fixtures
