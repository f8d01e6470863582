#include "framework/BmpHeader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace fw {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;  // the oldest header: 16-bit width and height
constexpr std::uint32_t kInfoHeaderSize = 40;  // and every later header, which extends it
constexpr std::uint32_t kRgb = 0, kBitFields = 3, kAlphaBitFields = 6;

std::uint32_t Little(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

struct Layout {
    std::int64_t width = 0, height = 0;
    std::uint32_t bitsPerPixel = 0, compression = kRgb, imageSize = 0;
};

}  // namespace

bool BmpDataComplete(std::string_view bytes, std::uint64_t fileSize) {
    if (bytes.size() < kFileHeaderSize + 4 || bytes.substr(0, 2) != "BM") return true;
    const std::uint64_t pixelOffset = Little(bytes, 10, 4);
    const std::uint32_t headerSize = Little(bytes, kFileHeaderSize, 4);
    if (headerSize != kCoreHeaderSize && headerSize < kInfoHeaderSize) return true;
    if (fileSize < kFileHeaderSize + headerSize) return false;
    // The fields read below lie within the smallest headers of their kind.
    if (bytes.size() < kFileHeaderSize + std::min<std::uint32_t>(headerSize, kInfoHeaderSize)) return false;

    Layout layout;
    const std::size_t at = kFileHeaderSize + 4;
    if (headerSize == kCoreHeaderSize) {
        layout = {Little(bytes, at, 2), Little(bytes, at + 2, 2), Little(bytes, at + 6, 2)};
    } else {
        const auto signedField = [&](std::size_t offset) -> std::int64_t {
            return static_cast<std::int32_t>(Little(bytes, offset, 4));
        };
        layout = {signedField(at), std::abs(signedField(at + 4)),  // rows stored top-down have a negative height
                  Little(bytes, at + 10, 2), Little(bytes, at + 12, 4), Little(bytes, at + 16, 4)};
    }
    if (layout.width <= 0) return true;

    std::uint64_t pixelBytes = layout.imageSize;  // compressed data states its own length
    if (layout.compression == kRgb || layout.compression == kBitFields || layout.compression == kAlphaBitFields) {
        const std::uint64_t rowBytes = (static_cast<std::uint64_t>(layout.width) * layout.bitsPerPixel + 31) / 32 * 4;
        const auto rows = static_cast<std::uint64_t>(layout.height);
        if (rowBytes != 0 && rows > std::numeric_limits<std::uint64_t>::max() / 2 / rowBytes) return false;
        pixelBytes = rowBytes * rows;
    }
    return fileSize >= pixelOffset + pixelBytes;
}

}  // namespace fw
