/*
 * Renders the game's three tunes, encodes each one as a single-track movie, scrambles it with the
 * music key and writes it into the folder. WriteMusic checks the key's length first and starts one
 * async task per tune. It then waits for the tasks in table order and writes each file. Any
 * exception from rendering or encoding reaches the catch through future::get.
 */
#include "moviekit/Scramble.h"
#include "resgen/Generator.h"
#include "resgen/audio/MovieEncoder.h"
#include "resgen/audio/OutputFile.h"
#include "resgen/audio/Synthesizer.h"
#include "resgen/audio/tunes/Tunes.h"

extern "C" {
#include <libavutil/log.h>
}

#include <cstdio>
#include <exception>
#include <future>
#include <vector>

namespace resgen {
namespace {

constexpr int kSampleRate = 44100;
constexpr std::size_t kMusicKeyLength = 7;

struct TuneFile {
    const char* name;
    TuneScore (*compose)();
};

// Order matters, because WriteMusic pairs each future with the entry at the same index to find its
// file name.
constexpr TuneFile kTuneFiles[] = {
    {"sndOpening-Converted.mov", OpeningTune},
    {"sndSlow-Converted.mov", SlowTune},
    {"sndFast-Converted.mov", FastTune},
};

std::string ScrambledMovie(const TuneFile& tune, const std::string& musicKey) {
    return mbs::XorWithKey(EncodeMovie({{RenderTune(tune.compose(), kSampleRate)}}), musicKey);
}

}  // namespace

bool WriteMusic(const std::filesystem::path& folder, const std::string& musicKey) {
    if (musicKey.size() != kMusicKeyLength) {
        std::fprintf(stderr, "resgen: the music key must be %zu characters\n", kMusicKeyLength);
        return false;
    }
    av_log_set_level(AV_LOG_WARNING);  // the encoder's per-file statistics are noise in a build log
    try {
        // Each tune on a core of its own: rendering and encoding dominate the generator's time.
        std::vector<std::future<std::string>> movies;
        for (const TuneFile& tune : kTuneFiles) {
            movies.push_back(std::async(std::launch::async, ScrambledMovie, tune, musicKey));
        }
        bool written = true;
        for (std::size_t i = 0; i < movies.size(); ++i) {
            // written is kept on the right so that one failed file does not stop the later files
            // from being written.
            written = WriteFileBytes(folder / kTuneFiles[i].name, movies[i].get()) && written;
        }
        return written;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "resgen: %s\n", error.what());
        return false;
    }
}

}  // namespace resgen
