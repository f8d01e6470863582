// Writes the fuzz targets' first inputs into <folder>/movie, <folder>/preferences and <folder>/wav:
// small movies of each kind the game's tunes come in, preferences files of every shape that
// matters, and sounds of each format a sound may have.
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/media_fixtures.h"

namespace {

namespace fs = std::filesystem;

void WriteAll(const fs::path& folder, const std::vector<std::pair<std::string, std::string>>& files) {
    fs::create_directories(folder);
    for (const auto& [name, bytes] : files) std::ofstream(folder / name, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const fs::path root(argv[1]);
    using fixtures::Codec;
    WriteAll(root / "movie", {{"pcm-stereo", fixtures::MakeMovie({{Codec::Pcm, 200}})},
                              {"pcm-mono-8k", fixtures::MakeMovie({{Codec::Pcm, 150, 8000, 1}})},
                              {"aac-stereo", fixtures::MakeMovie({{Codec::Aac, 300}})},
                              {"aac-mono-22k", fixtures::MakeMovie({{Codec::Aac, 200, 22050, 1}})},
                              {"two-tracks", fixtures::MakeMovie({{Codec::Aac, 100}, {Codec::Pcm, 100}})}});
    WriteAll(root / "preferences", {{"both-on", "backgroundmusic:on\nsound:on\n"},
                                    {"both-off-crlf", "backgroundmusic:off\r\nsound:off\r\n"},
                                    {"one-line", "backgroundmusic:on"},
                                    {"long-line", std::string(5000, 'x') + "\nsound:on\n"},
                                    {"empty", ""}});
    const std::string ahead = fixtures::RiffChunk("LIST", "odd");
    WriteAll(root / "wav",
             {{"8-bit-mono-8k", fixtures::WavBytes({.dataBytes = 400})},
              {"16-bit-stereo-44k",
               fixtures::WavBytes({.channels = 2, .sampleRate = 44100, .bits = 16, .dataBytes = 4 * 441})},
              {"16-bit-mono-192k", fixtures::WavBytes({.sampleRate = 192000, .bits = 16, .dataBytes = 960})},
              {"list-first", fixtures::WavBytes({.dataBytes = 200, .chunksBefore = ahead})},
              {"extensible", fixtures::WavBytes({.formatTag = 0xFFFE, .channels = 2, .bits = 16, .dataBytes = 400})}});
    return 0;
}
