#pragma once
// What the header of a BMP file promises about the length of its pixel data.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fw {

// The most of a file's start that the check below reads: the file header and the largest picture
// header.
inline constexpr std::size_t kBmpHeaderBytes = 14 + 124;

// From the file's first bytes (kBmpHeaderBytes of them, or the whole file if shorter) and its size:
// false when the header is whole and announces more pixel data than the file holds (a file cut
// short); true otherwise, leaving any other fault to the decoder.
bool BmpDataComplete(std::string_view start, std::uint64_t fileSize);

}  // namespace fw
