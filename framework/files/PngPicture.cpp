#include "framework/files/PngPicture.h"

#include <png.h>

namespace fw {
namespace {

// The library's simplified reader keeps its error or warning in the image instead of printing it.
class PngReading {
public:
    PngReading() { image_.version = PNG_IMAGE_VERSION; }
    ~PngReading() { png_image_free(&image_); }
    PngReading(const PngReading&) = delete;
    PngReading& operator=(const PngReading&) = delete;

    png_image& Image() { return image_; }
    std::string Said() const { return image_.message; }

private:
    png_image image_{};
};

}  // namespace

DecodedPng DecodePng(std::string_view bytes) {
    PngReading reading;
    png_image& image = reading.Image();
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {{}, reading.Said()};
    image.format = PNG_FORMAT_RGBA;
    QImage picture(static_cast<int>(image.width), static_cast<int>(image.height), QImage::Format_RGBA8888);
    if (picture.isNull()) return {{}, "no memory for its pixels"};
    // One byte per component, so the row's stride in components is its length in bytes.
    if (!png_image_finish_read(&image, nullptr, picture.bits(), static_cast<png_int_32>(picture.bytesPerLine()),
                               nullptr))
        return {{}, reading.Said()};
    return {std::move(picture), reading.Said()};
}

}  // namespace fw
