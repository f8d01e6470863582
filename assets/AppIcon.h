#pragma once
// The application's icon: one PNG with transparent corners in the resources folder for each size of
// the desktop's icon theme. The generator writes them, the program gives them to its windows, and
// the installation puts them in the icon theme.
#include <array>
#include <string>

namespace assets {

inline constexpr std::array kAppIconSizes{48, 64, 128, 256};

inline std::string AppIconFileName(int size) { return "matchgame-" + std::to_string(size) + ".png"; }

}  // namespace assets
