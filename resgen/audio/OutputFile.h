#pragma once
// Writing one generated file whole.
#include <filesystem>
#include <string_view>

namespace resgen {

// Creates or replaces the file; false, after a line on stderr, when it cannot be written.
bool WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace resgen
