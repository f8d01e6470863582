// Writes the fuzz targets' first inputs into <folder>/movie, <folder>/preferences, <folder>/wav and
// <folder>/module: small movies of each kind the game's tunes come in, preferences files of every
// shape that matters, sounds of each format a sound may have, and a sound module built here, whole
// and damaged each way the system loader is known to fall on.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/media_fixtures.h"
#include "support/module_file.h"

namespace {

namespace fs = std::filesystem;

void WriteAll(const fs::path& folder, const std::vector<std::pair<std::string, std::string>>& files) {
    fs::create_directories(folder);
    for (const auto& [name, bytes] : files) std::ofstream(folder / name, std::ios::binary) << bytes;
}

constexpr const char* kModule = "other_modules/libmodule_OTHER_VERSION.so";

// A module cut to its loadable segments: all the image check reads.
std::string LoadedPart(const std::string& image) {
    std::size_t end = 0;
    fixtures::module_file::ForEachSegment(image, [&](std::size_t, const fixtures::module_file::Segment& segment) {
        if (segment.p_type == PT_LOAD) end = std::max<std::size_t>(end, segment.p_offset + segment.p_filesz);
    });
    return image.substr(0, end);
}

std::vector<std::pair<std::string, std::string>> ModuleSeeds(const std::string& built) {
    namespace module_file = fixtures::module_file;
    const std::pair<std::string, std::function<void(std::string&)>> damages[] = {
        {"as-built", [](std::string&) {}},
        {"segments-overlapping", module_file::PlaceSecondLoadableOverTheFirst},
        {"segment-elsewhere-in-the-file", [](std::string& image) { module_file::MoveLoadableToTheFileEnd(image, 1); }},
        {"two-dynamic-sections", module_file::AddSecondDynamicSection},
        {"relro-over-unmapped-memory", module_file::ReadOnlyAfterRelocationOverUnmappedMemory},
        {"relro-over-all-data", module_file::ReadOnlyAfterRelocationOverAllData},
        {"symbol-table-nowhere",
         [](std::string& image) { module_file::PlaceTableWhereNothingLoads(image, DT_SYMTAB); }},
        {"relocations-nowhere", [](std::string& image) { module_file::PlaceTableWhereNothingLoads(image, DT_RELA); }},
    };
    std::vector<std::pair<std::string, std::string>> seeds;
    for (const auto& [name, damage] : damages) {
        std::string image = LoadedPart(built);
        damage(image);
        seeds.emplace_back(name, image);
    }
    return seeds;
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
    // The stand-in rather than the sound module itself, which under the sanitizers is megabytes:
    // past what a fuzz input may be, and slow to mutate. Its image is laid out the same way.
    const std::string module = fixtures::module_file::BuildFile(kModule);
    if (module.size() < sizeof(fixtures::module_file::Header)) {
        std::fprintf(stderr, "fuzz_seeds: %s is missing\n", kModule);
        return 1;
    }
    WriteAll(root / "module", ModuleSeeds(module));
    return 0;
}
