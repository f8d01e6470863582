#pragma once
// The resource generator: every picture, sound, help text and tune of the game, made from the
// project's own sources. The same inputs give the same bytes on every run.
#include <filesystem>
#include <string>

namespace resgen {

// Each writes its files into folder and answers false (after a line on stderr) on failure.
bool WritePictures(const std::filesystem::path& folder);  // the application's icons included
bool WriteSounds(const std::filesystem::path& folder);
bool WriteHelpTexts(const std::filesystem::path& folder);
// The tunes, scrambled with the seven-character music key.
bool WriteMusic(const std::filesystem::path& folder, const std::string& musicKey);

}  // namespace resgen
