// Paints every picture of the game, several at once, and writes them as 24-bit BMP files.
#include <QImage>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "resgen/Generator.h"
#include "resgen/pictures/FaceTables.h"

namespace resgen {

namespace {

QImage PaintPicture(const pictures::Picture& picture) {
    // RGB32 has no alpha, so the BMP writer stores 24 bits per pixel.
    QImage image(picture.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    picture.paint(painter, picture.size);
    painter.end();
    return image;
}

bool WriteImage(const QImage& image, const std::filesystem::path& file, const char* format) {
    if (image.save(QString::fromStdString(file.string()), format))
        return true;
    std::fprintf(stderr, "resgen: cannot write %s\n", file.c_str());
    return false;
}

bool WritePicture(const pictures::Picture& picture, const std::filesystem::path& folder) {
    const QImage image = PaintPicture(picture);
    bool written = WriteImage(image, folder / picture.fileName.toStdString(), "BMP");
    if (!picture.pngCopyName.isEmpty())
        written = WriteImage(image, folder / picture.pngCopyName.toStdString(), "PNG") && written;
    return written;
}

}  // namespace

bool WritePictures(const std::filesystem::path& folder) {
    const pictures::PictureList all = pictures::AllPictures();
    std::atomic<std::size_t> next{0};
    std::atomic<bool> allWritten{true};
    const auto work = [&] {
        for (std::size_t index = next++; index < all.size(); index = next++) {
            if (!WritePicture(all[index], folder))
                allWritten = false;
        }
    };
    const unsigned helpers = std::max(1u, std::thread::hardware_concurrency()) - 1;
    std::vector<std::jthread> threads;
    for (unsigned i = 0; i < helpers; ++i)
        threads.emplace_back(work);
    work();
    threads.clear();
    return allWritten;
}

}  // namespace resgen
