#pragma once
// Writing one generated file whole.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace resgen {

// Creates or replaces the file; false, after a line on stderr, when it cannot be written.
bool WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

// Writes the file of an entry of the game's resource catalogue, named as its accessor with its
// extension, with the bytes that bytesOf makes of the row of that name; false, after a line on
// stderr, when no row has the name or the file cannot be written.
template <typename Row, typename BytesOf>
bool WriteCatalogueFile(const std::filesystem::path& folder, std::span<const Row> rows, std::string_view name,
                        std::string_view extension, BytesOf bytesOf) {
    const auto row = std::ranges::find(rows, name, &Row::name);
    if (row == rows.end()) {
        std::fprintf(stderr, "resgen: %.*s: nothing is made for it\n", static_cast<int>(name.size()), name.data());
        return false;
    }
    return WriteFileBytes(folder / (std::string(name) + std::string(extension)), bytesOf(*row));
}

}  // namespace resgen
