// The movie opener on any bytes: a movie, or an empty one, and never a fault.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "moviekit/Movie.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    mbs::InitPluginEntrypoints();
    return mbs::KitStarted() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    mbs::Movie movie = mbs::OpenMovieFromStringMBS(bytes, "tune.mov", "");
    if (!movie.IsNull()) {
        movie.VolumeMBS(100);
        (void)movie.DurationMs();
    }
    return 0;
}
