#pragma once
// One picture of the game: its file name, its exact size and the routine that paints it.
#include <QPainter>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

namespace resgen::pictures {

using PaintRoutine = std::function<void(QPainter&, const QSize&)>;

struct Picture {
    QString fileName;
    QSize size;
    PaintRoutine paint;
};

using PictureList = std::vector<Picture>;

}  // namespace resgen::pictures
