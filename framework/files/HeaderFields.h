#pragma once
// Numbers as file headers store them, read from a file's bytes; the caller has checked that the
// bytes are there.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fw {

// The size bytes at that place, least significant first (BMP, WAV).
inline std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The four bytes at that place, most significant first (PNG).
inline std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace fw
