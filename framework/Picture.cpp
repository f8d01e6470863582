#include <QImageReader>
#include <cstdio>

#include "framework/Native.h"

namespace fw {

Picture Picture::FromFile(const std::string& path) {
    QImageReader reader(QString::fromStdString(path));
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) return {};
    auto data = std::make_shared<Data>();
    data->pixmap = QPixmap::fromImage(image);
    return Picture(std::move(data));
}

int Picture::Width() const { return data_ ? data_->pixmap.width() : 0; }
int Picture::Height() const { return data_ ? data_->pixmap.height() : 0; }

}  // namespace fw
