#include "framework/files/IconFile.h"

#include <QIcon>
#include <QPixmap>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/files/HeaderFields.h"
#include "framework/files/PictureSize.h"
#include "framework/files/PngPicture.h"
#include "framework/files/RegularFile.h"
#include "framework/run/Warning.h"

namespace fw {
namespace {

// The largest icon of the desktop's theme, 256 x 256, takes a fraction of this.
constexpr std::uint64_t kMaxIconBytes = 1 << 20;
// Every window hands the toolkit each icon's pixels: one of 1024 x 1024 still lets the first window
// show within half a second, a larger one holds it for seconds.
constexpr std::int64_t kMaxIconSide = 1024;
// On X a window's icons go to the server together, in one request: for each size, two 32-bit
// numbers for the size and one for each pixel. With big requests a server takes at most 2^22 - 1
// numbers in one, 7 of them the request's own. One over, and the window gets no icon; a few more,
// and the connection breaks.
constexpr std::uint64_t kMaxIconNumbers = (std::uint64_t{1} << 22) - 1 - 7;
constexpr std::uint64_t kSizeNumbers = 2;

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::size_t kChunkFrameBytes = 12;  // length, type, and the check sum after the data

// Why the bytes are no PNG picture to decode, from its parts' lengths and its header alone; nullopt
// when every part lies within the file up to its end mark.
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

// What is wrong with the file, empty when nothing is; the icon is set when the file holds one.
std::string LoadIcon(const FolderItem& file, QPixmap& icon) {
    RegularFile opened(file.Path());
    const std::optional<std::string> bytes = opened.ReadAll(kMaxIconBytes);
    if (!bytes) return opened.Problem();
    if (auto problem = PngProblem(*bytes)) return *problem;
    DecodedPng decoded = DecodePng(*bytes);
    if (decoded.picture.isNull()) return "is not a readable PNG picture: " + decoded.decoderSays;
    icon = QPixmap::fromImage(std::move(decoded.picture));
    return decoded.decoderSays.empty() ? "" : "its picture is used, but the PNG decoder warns: " + decoded.decoderSays;
}

// The icon in the file; a null pixmap when there is none, said once with the reason unless the file
// is simply missing.
QPixmap IconFromFile(const FolderItem& file) {
    QPixmap icon;
    if (file.IsNull()) return icon;
    if (const std::string problem = LoadIcon(file, icon); !problem.empty()) Warn(file.Path().string(), problem);
    return icon;
}

struct IconPicture {
    FolderItem file;
    QPixmap picture;
    std::uint64_t numbers;  // what it takes of the request to the X server
};

}  // namespace

QIcon WindowIcon(const std::vector<FolderItem>& iconFiles) {
    std::vector<IconPicture> pictures;
    for (const FolderItem& file : iconFiles)
        if (QPixmap picture = IconFromFile(file); !picture.isNull()) {
            const auto pixels =
                static_cast<std::uint64_t>(picture.width()) * static_cast<std::uint64_t>(picture.height());
            pictures.push_back({file, std::move(picture), kSizeNumbers + pixels});
        }
    // The smallest first: what is left out is the largest, which the desktop can do without best.
    std::stable_sort(pictures.begin(), pictures.end(),
                     [](const IconPicture& a, const IconPicture& b) { return a.numbers < b.numbers; });
    QIcon icon;
    std::uint64_t numbers = 0;
    for (const IconPicture& picture : pictures) {
        if (icon.availableSizes().contains(picture.picture.size())) continue;  // a size goes once
        if (numbers + picture.numbers > kMaxIconNumbers) {
            Warn(picture.file.Path().string(),
                 "is left out of the window's icon: with it the icons would be over the 16 MiB the display takes at "
                 "once");
            continue;
        }
        numbers += picture.numbers;
        icon.addPixmap(picture.picture);
    }
    return icon;
}

}  // namespace fw
