// resgen <resources folder>: makes every resource file of the game, the tunes scrambled with the
// build's music key.
#include <cstdio>
#include <future>

#include "app/MusicKey.h"
#include "resgen/Generator.h"
#include "resgen/PaintingApplication.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: resgen <resources folder>\n");
        return 2;
    }
    const resgen::PaintingApplication app(argc, argv);  // fonts and painting
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "resgen: cannot make %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    // Sounds and music take a core of their own while the pictures are painted.
    auto audio = std::async(std::launch::async, [&] {
        return resgen::WriteSounds(folder) && resgen::WriteMusic(folder, settings::kMusicKey);
    });
    const bool pictures = resgen::WritePictures(folder);
    const bool texts = resgen::WriteHelpTexts(folder);
    const bool sounds = audio.get();
    return pictures && texts && sounds ? 0 : 1;
}
