#include "app/MusicKey.h"
#include "framework/audio/SpeechSynthesis.h"
#include "moviekit/Movie.h"
#include "support/media_fixtures.h"
#include "tune_timing.h"

#include <benchmark/benchmark.h>

namespace {

void OpenMovieFromString60sAac(benchmark::State& state) {
    mbs::InitPluginEntrypoints();
    if (!mbs::KitStarted()) {
        state.SkipWithError("the movie kit did not start");
        return;
    }
    const std::string tune = fixtures::MakeMovie({{fixtures::Codec::Aac, 60000}});
    for (auto _ : state) {
        mbs::Movie movie = mbs::OpenMovieFromStringMBS(tune, "tune.mov", "");
        benchmark::DoNotOptimize(movie);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(tune.size()));
}
BENCHMARK(OpenMovieFromString60sAac)->Unit(benchmark::kMillisecond);

// A shipped tune, descrambled: the time OpenMovieFromStringMBS blocks its caller, and the time from
// the call until the tune's first samples reach the mixer after PlayMBS.
void OpenShippedTune(benchmark::State& state) {
    mbs::InitPluginEntrypoints();
    const char* fileName = tunes::kShippedTunes[state.range(0)];
    state.SetLabel(fileName);
    const std::string tune = mbs::StringXORMBS(tunes::ShippedTuneFile(fileName), settings::kMusicKey);
    tunes::Recorder recorder(state);
    for (auto _ : state) {
        const auto start = tunes::Clock::now();
        mbs::Movie movie = mbs::OpenMovieFromStringMBS(tune, fileName, "");
        const double blockedMs = tunes::MsSince(start);
        movie.PlayMBS();
        const double soundedMs = tunes::MsUntilAChannelPlays(start);
        if (movie.IsNull() || soundedMs < 0) {
            state.SkipWithError("the shipped tune did not play");
            return;
        }
        recorder.Add(blockedMs, soundedMs);
        movie = mbs::Movie();
        tunes::WaitForSilence();
    }
}
BENCHMARK(OpenShippedTune)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond);

void SynthesiseOneWord(benchmark::State& state) {
    fw::speech::Synthesise("elephant");  // starts the synthesiser outside the measurement
    for (auto _ : state) {
        fw::speech::Pcm pcm = fw::speech::Synthesise("elephant");
        benchmark::DoNotOptimize(pcm);
    }
}
BENCHMARK(SynthesiseOneWord)->Unit(benchmark::kMillisecond);

}  // namespace
