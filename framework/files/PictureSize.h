#pragma once
// The largest picture the program decodes, whatever its format: a few bytes of compressed data can
// announce any size, and decoding allocates it all.
#include <cstdint>
#include <optional>
#include <string>

namespace fw {

inline constexpr std::int64_t kMaxPictureSide = 4096;

// Why a picture of that size is not decoded; nullopt when it may be.
inline std::optional<std::string> PictureSizeProblem(std::int64_t width, std::int64_t height,
                                                     std::int64_t maxSide = kMaxPictureSide) {
    if (width <= maxSide && height <= maxSide) return std::nullopt;
    const std::string side = std::to_string(maxSide);
    return "is too large: " + std::to_string(width) + " x " + std::to_string(height) + " pixels, over " + side + " x " +
           side;
}

}  // namespace fw
