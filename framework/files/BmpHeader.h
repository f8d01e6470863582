#pragma once
// What the header of a BMP file promises: the picture's size, and the length of its pixel data.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fw {

// The most of a file's start that the check below reads: the file header and the largest picture
// header.
inline constexpr std::size_t kBmpHeaderBytes = 14 + 124;

// From the file's first bytes (kBmpHeaderBytes of them, or the whole file if shorter) and its size:
// why the picture is refused before decoding, whatever its compression: larger than the program
// decodes (PictureSize.h), or more pixel data announced than the file holds (a file cut short).
// nullopt otherwise, leaving any other fault to the decoder.
std::optional<std::string> BmpHeaderProblem(std::string_view start, std::uint64_t fileSize);

}  // namespace fw
