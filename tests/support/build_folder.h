#pragma once
// The folder of the build the tests belong to: its programs, modules and resources.
#include <filesystem>

namespace fixtures {

inline const std::filesystem::path kBuildFolder = MATCHGAME_BUILD_DIR;

}  // namespace fixtures
