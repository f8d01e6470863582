#include "framework/SpeechSynthesis.h"
#include "moviekit/Movie.h"
#include "support/media_fixtures.h"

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

void SynthesiseOneWord(benchmark::State& state) {
    fw::speech::Synthesise("elephant");  // starts the synthesiser outside the measurement
    for (auto _ : state) {
        fw::speech::Pcm pcm = fw::speech::Synthesise("elephant");
        benchmark::DoNotOptimize(pcm);
    }
}
BENCHMARK(SynthesiseOneWord)->Unit(benchmark::kMillisecond);

}  // namespace
