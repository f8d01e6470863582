#include "framework/files/BmpHeader.h"

#include "framework/files/HeaderFields.h"
#include "framework/files/PictureSize.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace fw {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;  // the oldest header: 16-bit width and height
constexpr std::uint32_t kInfoHeaderSize = 40;  // and every later header, which extends it
constexpr std::uint32_t kRgb = 0, kBitFields = 3, kAlphaBitFields = 6;

struct Layout {
    std::int64_t width = 0, height = 0;
    std::uint32_t bitsPerPixel = 0, compression = kRgb, imageSize = 0;
};

const std::string kCutShort = "is broken: its data is shorter than its header says";

// Whether the pixel data the layout announces lies within the file. With both sides within the
// size a picture may have, no product here comes near overflowing.
bool PixelsInFile(const Layout& layout, std::uint64_t pixelOffset, std::uint64_t fileSize) {
    std::uint64_t pixelBytes = layout.imageSize;  // compressed data states its own length
    if (layout.compression == kRgb || layout.compression == kBitFields || layout.compression == kAlphaBitFields) {
        const std::uint64_t rowBytes = (static_cast<std::uint64_t>(layout.width) * layout.bitsPerPixel + 31) / 32 * 4;
        pixelBytes = rowBytes * static_cast<std::uint64_t>(layout.height);
    }
    return fileSize >= pixelOffset + pixelBytes;
}

}  // namespace

std::optional<std::string> BmpHeaderProblem(std::string_view bytes, std::uint64_t fileSize) {
    if (bytes.size() < kFileHeaderSize + 4 || bytes.substr(0, 2) != "BM") return std::nullopt;
    const std::uint64_t pixelOffset = LittleEndian(bytes, 10, 4);
    const std::uint32_t headerSize = LittleEndian(bytes, kFileHeaderSize, 4);
    if (headerSize != kCoreHeaderSize && headerSize < kInfoHeaderSize) return std::nullopt;
    if (fileSize < kFileHeaderSize + headerSize) return kCutShort;
    // The fields read below lie within the smallest headers of their kind.
    if (bytes.size() < kFileHeaderSize + std::min<std::uint32_t>(headerSize, kInfoHeaderSize)) return kCutShort;

    Layout layout;
    const std::size_t at = kFileHeaderSize + 4;
    if (headerSize == kCoreHeaderSize) {
        layout = {LittleEndian(bytes, at, 2), LittleEndian(bytes, at + 2, 2), LittleEndian(bytes, at + 6, 2)};
    } else {
        const auto signedField = [&](std::size_t offset) -> std::int64_t {
            return static_cast<std::int32_t>(LittleEndian(bytes, offset, 4));
        };
        layout = {signedField(at), std::abs(signedField(at + 4)),  // rows stored top-down have a negative height
                  LittleEndian(bytes, at + 10, 2), LittleEndian(bytes, at + 12, 4), LittleEndian(bytes, at + 16, 4)};
    }
    // Whatever the compression: a few bytes of run-length data can unpack into any size.
    if (auto tooLarge = PictureSizeProblem(layout.width, layout.height)) return tooLarge;
    if (layout.width <= 0) return std::nullopt;
    return PixelsInFile(layout, pixelOffset, fileSize) ? std::nullopt : std::optional(kCutShort);
}

}  // namespace fw
