#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>
#include <utility>

#include "framework/BmpHeader.h"
#include "framework/Native.h"
#include "framework/RegularFile.h"
#include "framework/Warning.h"

namespace fw {
namespace {

constexpr std::uint64_t kMaxPictureBytes = 64ull << 20;

bool NamedAsBmp(std::string_view path) {
    constexpr std::string_view kExtension = ".bmp";
    return path.size() >= kExtension.size() &&
           std::equal(kExtension.begin(), kExtension.end(), path.end() - kExtension.size(),
                      [](char lower, char c) { return lower == std::tolower(static_cast<unsigned char>(c)); });
}

// Pictures that could not be read, by path, as they were then: an unchanged file is not read again.
std::map<std::string, FileIdentity>& brokenPictures() {
    static std::map<std::string, FileIdentity> broken;
    return broken;
}

// The picture in bytes, read as BMP whatever they hold; a null image and the reason otherwise.
QImage DecodeBmp(const std::string& bytes, std::string& problem) {
    if (!BmpDataComplete(bytes)) {
        problem = "is broken: its data is shorter than its header says";
        return {};
    }
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "bmp");
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    if (image.isNull()) problem = "is not a readable BMP picture (" + reader.errorString().toStdString() + ")";
    return image;
}

}  // namespace

Picture Picture::FromFile(const std::string& path) {
    if (!NamedAsBmp(path)) {
        Warn(path, "is not read: pictures are BMP files named .bmp");
        return {};
    }
    RegularFile file(path);
    if (!file.IsOpen()) {
        if (!file.Problem().empty()) Warn(path, file.Problem());
        return {};
    }
    auto known = brokenPictures().find(path);
    if (known != brokenPictures().end() && known->second == file.Identity()) return {};

    std::string problem;
    const auto bytes = file.ReadAll(kMaxPictureBytes);
    QImage image = bytes ? DecodeBmp(*bytes, problem) : QImage();
    if (image.isNull()) {
        brokenPictures()[path] = file.Identity();
        Warn(path, bytes ? problem : file.Problem());
        return {};
    }
    brokenPictures().erase(path);
    auto data = std::make_shared<Data>();
    data->pixmap = QPixmap::fromImage(std::move(image));  // takes the image's pixels rather than a copy
    return Picture(std::move(data));
}

int Picture::Width() const { return data_ ? data_->pixmap.width() : 0; }
int Picture::Height() const { return data_ ? data_->pixmap.height() : 0; }

}  // namespace fw
