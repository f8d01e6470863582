// Paints every picture of the game, several at once, and writes them as 24-bit BMP files; and the
// application's icon in the sizes of the desktop's icon theme as PNG files.
#include <QImage>
#include <atomic>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "assets/AppIcon.h"
#include "resgen/Generator.h"
#include "resgen/pictures/FaceTables.h"
#include "resgen/pictures/WindowArt.h"

namespace resgen {

namespace {

// RGB32 has no alpha, so the BMP writer stores 24 bits per pixel.
QImage PaintPicture(const pictures::Picture& picture, QImage::Format format = QImage::Format_RGB32,
                    Qt::GlobalColor ground = Qt::white) {
    QImage image(picture.size, format);
    image.fill(ground);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    picture.paint(painter, picture.size);
    painter.end();
    return image;
}

bool WriteImage(const QImage& image, const std::filesystem::path& file, const char* format) {
    if (image.save(QString::fromStdString(file.string()), format)) return true;
    std::fprintf(stderr, "resgen: cannot write %s\n", file.c_str());
    return false;
}

bool WritePicture(const pictures::Picture& picture, const std::filesystem::path& folder) {
    return WriteImage(PaintPicture(picture), folder / picture.fileName.toStdString(), "BMP");
}

bool WriteAppIcons(const std::filesystem::path& folder) {
    bool written = true;
    for (const int size : assets::kAppIconSizes) {
        const pictures::Picture icon{{}, QSize(size, size), pictures::PaintAppIcon};
        written = WriteImage(PaintPicture(icon, QImage::Format_ARGB32, Qt::transparent),
                             folder / assets::AppIconFileName(size), "PNG") &&
                  written;
    }
    return written;
}

// The catalogue's pictures, each with its painter; nullopt (after a line on stderr for each) when
// the painters and the catalogue disagree.
std::optional<pictures::PictureList> CataloguedPictures() {
    const pictures::PainterList painters = pictures::AllPainters();
    const std::vector<std::string> mismatches = pictures::CatalogueMismatches(painters);
    for (const std::string& mismatch : mismatches) std::fprintf(stderr, "resgen: %s\n", mismatch.c_str());
    if (!mismatches.empty()) return std::nullopt;
    pictures::PictureList pictures;
    for (const pictures::Painter& painter : painters) pictures.push_back(*pictures::Catalogued(painter));
    return pictures;
}

}  // namespace

bool WritePictures(const std::filesystem::path& folder) {
    const std::optional<pictures::PictureList> catalogued = CataloguedPictures();
    if (!catalogued) return false;
    const pictures::PictureList& all = *catalogued;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> allWritten{true};
    const auto work = [&] {
        for (std::size_t index = next++; index < all.size(); index = next++) {
            if (!WritePicture(all[index], folder)) allWritten = false;
        }
    };
    const unsigned helpers = std::max(1u, std::thread::hardware_concurrency()) - 1;
    std::vector<std::jthread> threads;
    for (unsigned i = 0; i < helpers; ++i) threads.emplace_back(work);
    work();
    threads.clear();
    return WriteAppIcons(folder) && allWritten;
}

}  // namespace resgen
