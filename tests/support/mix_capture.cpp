/*
 * Hears what this process's mixer played by reading back the file that SDL's disk audio driver
 * writes, and reruns a test in a child process set up for that driver. MixCapture's constructor
 * keeps the audio device awake and records the output format; positions are byte offsets into that
 * file, which only grows. Pass and PlayThrough both run the event loop through RunUntil, which
 * gives up once the file has gone ten seconds without growing. Measure and Samples decode a byte
 * range fetched by Read.
 */
#include "support/mix_capture.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "framework/audio/AudioDevice.h"
#include "framework/run/Seams.h"
#include "support/child_process.h"
#include "support/ui.h"

namespace fixtures {
namespace {
// Loudness is the RMS of the loudest window of this length.
constexpr int kLoudnessWindowMs = 100;
// Divisor that turns a 16-bit sample into a fraction of full scale: -32768 becomes -1, and 32767
// lands just under 1.
constexpr double kFullScale = 32768.0;
// The driver writes every few buffers even at the slow pace: this long without output, it has stopped.
constexpr qint64 kStalledOutputMs = 10000;
}  // namespace

void ListenInChild(Pace pace) {
    const QTemporaryDir folder;
    // The folder outlives the child, so the child's capture file is removed only after the child
    // has finished.
    const ChildResult child = RerunCurrentTestInChild(DiskAudio(folder.filePath("mix.raw").toStdString(), pace));
    // The child's output is attached to the failure, so its own test messages show up in the
    // parent.
    EXPECT_EQ(child.exitCode, 0) << child.standardOutput << child.standardError;
}

std::vector<std::pair<std::string, std::string>> DiskAudio(const std::string& file, Pace pace) {
    std::vector<std::pair<std::string, std::string>> environment{{"SDL_AUDIODRIVER", "disk"},
                                                                 {"SDL_DISKAUDIOFILE", file}};
    // RealTime sets no delay variable and leaves the driver at its default pace.
    if (pace == Pace::Fast) environment.emplace_back("SDL_DISKAUDIODELAY", "1");
    if (pace == Pace::Slow) environment.emplace_back("SDL_DISKAUDIODELAY", "100");
    return environment;
}

// 0.5 of full scale is 20 × log10(0.5) ≈ -6.02 dBFS; 0 gives negative infinity.
double Dbfs(double fractionOfFullScale) { return 20.0 * std::log10(fractionOfFullScale); }

MixCapture::MixCapture() {
    fw::seams::KeepAudioDeviceAwake(true);  // a device that slept and woke would start a new file
    const char* file = std::getenv("SDL_DISKAUDIOFILE");
    // Without the variable the name is empty, and Position then falls through its error path to 0.
    file_ = file ? file : "";
    const fw::audio::Format format = fw::audio::OutputFormat();
    // Read and Measure assume 2-byte samples, so any other format is reported as a failure here.
    EXPECT_EQ(format.BytesPerFrame(), 2 * format.channels) << "16-bit samples";
    // 44100 Hz stereo at 4 bytes per frame is 176400 bytes per second.
    bytesPerSecond_ = format.frequency * format.BytesPerFrame();
    channels_ = format.channels;
}

std::uint64_t MixCapture::Position() const {
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(file_, error);
    // A file that does not exist yet counts as position 0, so waiting starts from the beginning.
    return error ? 0 : size;
}

bool MixCapture::RunUntil(const std::function<bool(std::uint64_t written)>& done) const {
    std::uint64_t written = Position();
    QElapsedTimer sinceWritten;
    sinceWritten.start();
    while (!done(written)) {
        // The stall clock restarts whenever the file grows, so a slow driver never times out while
        // it keeps writing.
        if (sinceWritten.elapsed() > kStalledOutputMs) return false;
        ui::ProcessEvents();
        // A short sleep between polls keeps the loop from spinning while the audio thread writes.
        QThread::msleep(2);
        if (const std::uint64_t now = Position(); now != written) {
            written = now;
            sinceWritten.restart();
        }
    }
    return true;
}

bool MixCapture::Pass(int ms) const {
    // 500 ms at 176400 bytes per second waits for 88200 more bytes.
    const std::uint64_t until = Position() + Bytes(ms);
    return RunUntil([&](std::uint64_t written) { return written >= until; });
}

bool MixCapture::PlayThrough(const std::function<bool()>& playing, int ms) const {
    const std::uint64_t until = Position() + Bytes(ms);
    QElapsedTimer clock;
    clock.start();
    const auto bothPassed = [&](std::uint64_t written) { return written >= until && clock.elapsed() >= ms; };
    // The final !playing() turns a wait that ended on both time and bytes while still playing into
    // false; a stalled driver also gives false.
    return RunUntil([&](std::uint64_t written) { return !playing() || bothPassed(written); }) && !playing();
}

std::vector<std::int16_t> MixCapture::Read(std::uint64_t from, std::uint64_t to) const {
    const auto bytesPerFrame = static_cast<std::uint64_t>(channels_) * sizeof(std::int16_t);
    // The start is rounded down to a frame boundary so channels stay aligned: with 4-byte frames,
    // 10 becomes 8.
    from -= from % bytesPerFrame;
    std::ifstream in(file_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from));
    // Sized in whole frames; the end is not rounded, so a partial trailing frame is dropped.
    std::vector<std::int16_t> samples((to - from) / bytesPerFrame * channels_);
    in.read(reinterpret_cast<char*>(samples.data()),
            static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
    // Trimmed to the whole frames actually read, since the driver may not yet have written as far
    // as to.
    samples.resize(static_cast<std::size_t>(in.gcount()) / bytesPerFrame * channels_);
    return samples;
}

std::vector<float> MixCapture::Samples(std::uint64_t from, std::uint64_t to) const {
    const std::vector<std::int16_t> samples = Read(from, to);
    std::vector<float> heard(samples.size());
    std::transform(samples.begin(), samples.end(), heard.begin(),
                   [](std::int16_t sample) { return static_cast<float>(sample / kFullScale); });
    return heard;
}

Levels MixCapture::Measure(std::uint64_t from, std::uint64_t to) const {
    const std::vector<std::int16_t> samples = Read(from, to);

    Levels levels;
    for (const std::int16_t sample : samples) {
        const int size = std::abs(static_cast<int>(sample));
        levels.peak = std::max(levels.peak, size / kFullScale);
        // Counts every sample whose size reaches 32767, which includes -32768.
        levels.fullScaleSamples += size >= INT16_MAX;
    }
    const auto sounding = [](std::int16_t sample) { return sample != 0; };
    const auto first = std::find_if(samples.begin(), samples.end(), sounding);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), sounding).base();
    if (first < last)
        levels.soundingMs = static_cast<double>(last - first) * sizeof(std::int16_t) * 1000.0 / bytesPerSecond_;
    const std::size_t window =
        static_cast<std::size_t>(bytesPerSecond_) / sizeof(std::int16_t) * kLoudnessWindowMs / 1000;
    // A quarter window rounded down to whole frames, so each window starts on a frame: 8820 / 4 =
    // 2205, then 2205 / 2 × 2 = 2204.
    const std::size_t step = window / 4 / static_cast<std::size_t>(channels_) * static_cast<std::size_t>(channels_);
    for (std::size_t start = 0; start + window <= samples.size(); start += step) {
        double energy = 0.0;
        for (std::size_t i = start; i < start + window; ++i) energy += std::pow(samples[i] / kFullScale, 2);
        // Keeps the highest RMS among the overlapping windows; a range shorter than one window
        // leaves loudness at 0.
        levels.loudness = std::max(levels.loudness, std::sqrt(energy / static_cast<double>(window)));
    }
    return levels;
}

}  // namespace fixtures
