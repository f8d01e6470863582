#pragma once
// One picture that shows every picture of a resources folder, grouped as the game uses them and
// labelled with its file name, so the whole set can be looked over at the size the game shows it.
#include <filesystem>

namespace resgen {

// Answers false (after a line on stderr) when the sheet cannot be written; a picture that is
// missing from the folder shows as a marked empty cell.
bool WriteContactSheet(const std::filesystem::path& resourcesFolder, const std::filesystem::path& sheetFile);

}  // namespace resgen
