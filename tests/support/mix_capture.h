#pragma once
// What the mixer played, as SDL's disk driver writes it: the raw mixed output in the mixer's
// format (16-bit samples). The driver is chosen when the mixer opens, once per process, so a test
// that listens reruns itself in a child with DiskAudio's environment.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace fixtures {

// How fast the driver writes the output to file. RealTime: a pause of the buffer's 23 ms after
// each, as a sound card takes it, so a tune streams from its decoder as it does for a player, with
// seconds to spare on a sanitized build or a busy machine. Fast: a 1 ms pause, about twenty times
// real time, only for sounds held whole in memory (the WAV sounds and the words): a tune played so
// fast outruns its decoder and is heard with gaps. Slow: a 100 ms pause, the audio thread of a
// machine so busy that it mixes at about a quarter of real time.
enum class Pace { RealTime, Fast, Slow };
std::vector<std::pair<std::string, std::string>> DiskAudio(const std::string& file, Pace pace);

// Fractions of full scale.
struct Levels {
    double peak = 0.0;      // the loudest sample
    double loudness = 0.0;  // the RMS of the loudest 100 ms
    std::size_t fullScaleSamples = 0;
    double soundingMs = 0.0;  // from the first sample that is not silence to the last
};

double Dbfs(double fractionOfFullScale);

// Reruns the current test in a child whose mixer writes to a file of its own, where a MixCapture
// then hears it; the child's result is the test's.
void ListenInChild(Pace pace = Pace::RealTime);

// The output of this process's mixer, opened on the disk driver and kept awake from now on.
class MixCapture {
public:
    MixCapture();

    // Bytes written so far; the driver writes through a buffer, so this trails by a few ms.
    std::uint64_t Position() const;
    // Runs the event loop until at least ms more of output has been written, at whatever pace the
    // driver writes; false should it stop writing.
    bool Pass(int ms) const;
    // Runs the event loop until playing turns false, for as long as ms of output and ms of time have
    // not both passed: a tune heard in real time gets its length however slowly a busy machine
    // mixes, and a word still being synthesised its time however fast the driver writes. False when
    // it still plays after both, or should the driver stop writing.
    bool PlayThrough(const std::function<bool()>& playing, int ms) const;
    Levels Measure(std::uint64_t from, std::uint64_t to) const;
    // The output between two positions, interleaved, full scale at ±1.
    std::vector<float> Samples(std::uint64_t from, std::uint64_t to) const;
    int Channels() const { return channels_; }
    int Frequency() const { return bytesPerSecond_ / channels_ / 2; }

private:
    std::uint64_t Bytes(int ms) const { return static_cast<std::uint64_t>(bytesPerSecond_) * ms / 1000; }
    // Runs the event loop until done holds, given the bytes written; false should the driver stop
    // writing first.
    bool RunUntil(const std::function<bool(std::uint64_t written)>& done) const;
    std::vector<std::int16_t> Read(std::uint64_t from, std::uint64_t to) const;

    std::string file_;
    int bytesPerSecond_ = 0;
    int channels_ = 0;
};

}  // namespace fixtures
