#pragma once
// What tests may set in the movie kit: holding every decode before it begins, so that a test can
// act on a movie whose sound is not there yet.
namespace mbs::seams {

// While held, a new movie's decode waits before its first packet; releasing lets every waiting
// decode go on. A movie released while its decode waits ends that decode at once.
void HoldDecoding(bool hold);

// Each movie's decode runs on a thread of this name, so a test counts those threads alone.
inline constexpr const char* kDecodeThreadName = "tune decode";

}  // namespace mbs::seams
