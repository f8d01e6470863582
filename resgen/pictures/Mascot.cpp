#include "resgen/pictures/Mascot.h"

#include "resgen/pictures/Paint.h"

namespace resgen::pictures {

namespace {

const QColor kFur(0xFF, 0x8A, 0x3D), kFurDark(0xC2, 0x4E, 0x0C), kBelly(0xFF, 0xD9, 0xB5);
const QColor kTip(0xFF, 0x4F, 0x9A), kEye(0x2B, 0x1D, 0x3A);

void Antennae(QPainter& painter) {
    for (int side : {-1, 1}) {
        QPainterPath stalk;
        stalk.moveTo(50 + side * 12, 36);
        stalk.quadTo(50 + side * 18, 18, 50 + side * 28, 12);
        StrokePath(painter, stalk, kFurDark, 3.2);
        FillEllipse(painter, QPointF(50 + side * 28, 11), 6, 6, kTip, QColor(0xAD, 0x1A, 0x5E), 1.6);
        FillEllipse(painter, QPointF(50 + side * 28 - 2, 9), 1.8, 1.8, Qt::white);
    }
}

void Face(QPainter& painter) {
    for (int side : {-1, 1}) {
        const QPointF eye(50 + side * 14, 62);
        FillEllipse(painter, eye, 10, 12, Qt::white, kFurDark, 1.6);
        FillEllipse(painter, eye + QPointF(side * 1.5, 2), 6, 7.5, kEye);
        FillEllipse(painter, eye + QPointF(side * 1.5 - 2, -1), 2.4, 2.4, Qt::white);
        FillEllipse(painter, QPointF(50 + side * 29, 76), 6, 4, QColor(0xFF, 0x6F, 0x91));
    }
    QPainterPath mouth;
    mouth.moveTo(40, 78);
    mouth.quadTo(50, 94, 60, 78);
    mouth.closeSubpath();
    FillPath(painter, mouth, QColor(0x8E, 0x1B, 0x3C), kEye, 1.6);
    FillEllipse(painter, QPointF(50, 86), 5, 3, QColor(0xFF, 0x80, 0x9E));
}

}  // namespace

void DrawZeppik(QPainter& painter, const QRectF& box) {
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(box.width() / 100.0, box.height() / 125.0);
    // feet, waving arm and the other arm sit behind the round body
    FillEllipse(painter, QPointF(34, 116), 13, 7, kFurDark);
    FillEllipse(painter, QPointF(66, 116), 13, 7, kFurDark);
    painter.save();
    painter.translate(80, 60);
    painter.rotate(28);
    FillEllipse(painter, QPointF(0, -13), 7, 15, kFur, kFurDark, 2);
    painter.restore();
    FillEllipse(painter, QPointF(12, 84), 7, 12, kFur, kFurDark, 2);
    Antennae(painter);
    FillEllipse(painter, QPointF(50, 72), 42, 44, kFur, kFurDark, 2.4);
    FillEllipse(painter, QPointF(50, 92), 26, 20, kBelly);
    FillEllipse(painter, QPointF(32, 44), 8, 5, QColor(0xFF, 0xB0, 0x80));
    Face(painter);
    painter.restore();
}

}  // namespace resgen::pictures
