#include "framework/files/IconFile.h"

#include <QPixmap>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/files/HeaderFields.h"
#include "framework/files/PictureSize.h"
#include "framework/files/RegularFile.h"
#include "framework/run/Warning.h"

namespace fw {
namespace {

// The largest icon of the desktop's theme, 256 x 256, takes a fraction of this.
constexpr std::uint64_t kMaxIconBytes = 1 << 20;
// Every window hands the toolkit each icon's pixels: one of 1024 x 1024 still lets the first window
// show within half a second, a larger one holds it for seconds, and from 2048 x 2048 the X server
// takes none of them. Icons of four sizes up to this fit in one X request.
constexpr std::int64_t kMaxIconSide = 1024;

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::size_t kChunkFrameBytes = 12;  // length, type, and the check sum after the data

// Why the bytes are no PNG picture to decode, from its parts' lengths and its header alone; nullopt
// when every part lies within the file up to its end mark. The decoder's library prints a line of
// its own on what it cannot read, so what can be found out beforehand is.
std::optional<std::string> PngProblem(std::string_view bytes) {
    if (bytes.empty()) return "is empty";
    if (!bytes.starts_with(kPngSignature)) return "is not a PNG picture";
    for (std::size_t at = kPngSignature.size();;) {
        if (bytes.size() - at < kChunkFrameBytes || BigEndian32(bytes, at) > bytes.size() - at - kChunkFrameBytes)
            return "is broken: it is cut short";
        const std::uint32_t length = BigEndian32(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (at == kPngSignature.size()) {
            if (type != "IHDR" || length < 8) return "is not a PNG picture";
            if (auto tooLarge =
                    PictureSizeProblem(BigEndian32(bytes, at + 8), BigEndian32(bytes, at + 12), kMaxIconSide))
                return tooLarge;
        }
        if (type == "IEND") return std::nullopt;
        at += kChunkFrameBytes + length;
    }
}

// Why the file gives no icon; empty when it is missing or when the icon is in place.
std::string LoadIcon(const FolderItem& file, QPixmap& icon) {
    RegularFile opened(file.Path());
    const std::optional<std::string> bytes = opened.ReadAll(kMaxIconBytes);
    if (!bytes) return opened.Problem();
    if (auto problem = PngProblem(*bytes)) return *problem;
    const bool decoded =
        icon.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<uint>(bytes->size()), "PNG");
    return decoded ? "" : "is not a readable PNG picture";
}

}  // namespace

QPixmap IconFromFile(const FolderItem& file) {
    QPixmap icon;
    if (file.IsNull()) return icon;
    if (const std::string problem = LoadIcon(file, icon); !problem.empty()) Warn(file.Path().string(), problem);
    return icon;
}

}  // namespace fw
