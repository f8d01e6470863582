#pragma once
// What tests may set in the movie kit: holding every decode before it begins, so that a test can
// act on a movie whose sound is not there yet.
namespace mbs::seams {

// While held, a new movie's decode waits before its first packet; releasing lets every waiting
// decode go on. A movie released while its decode waits ends that decode at once.
void HoldDecoding(bool hold);

}  // namespace mbs::seams
