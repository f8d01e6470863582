// The maker's logo (a friendly crow on a big "C") and its name art for the about window.
#include "resgen/pictures/Lettering.h"
#include "resgen/pictures/Paint.h"
#include "resgen/pictures/Palette.h"
#include "resgen/pictures/WindowArt.h"

namespace resgen::pictures {

namespace {

void DrawCrow(QPainter& painter, const QPointF& at, qreal size) {
    const QColor feathers(0x26, 0x32, 0x38), beak(0xFF, 0xB3, 0x00);
    painter.save();
    painter.translate(at);
    painter.scale(size / 100.0, size / 100.0);
    FillPath(painter, PolygonPath({{-30, 10}, {-62, 34}, {-50, 40}, {-20, 26}}), feathers);
    FillEllipse(painter, QPointF(0, 14), 36, 26, feathers);
    FillEllipse(painter, QPointF(30, -16), 22, 22, feathers);
    FillPath(painter, PolygonPath({{48, -22}, {72, -12}, {48, -6}}), beak);
    FillEllipse(painter, QPointF(36, -20), 7, 7, Qt::white);
    FillEllipse(painter, QPointF(38, -20), 3.5, 3.5, feathers);
    FillEllipse(painter, QPointF(-4, 12), 20, 12, QColor(0x45, 0x5A, 0x64));
    for (qreal x : {-6.0, 10.0}) StrokeLine(painter, QPointF(x, 38), QPointF(x, 50), beak, 5);
    painter.restore();
}

}  // namespace

// The About window lays the developer credit over the logo's bottom rows, so the logo keeps
// clear of them: its lowest rows are plain white like the window behind.
void PaintMakerLogo(QPainter& painter, const QSize& size) {
    constexpr qreal kClearRows = 10;
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    const qreal radius = (size.height() - kClearRows) / 2 - 4;
    const QPointF centre(size.width() / 2.0, 4 + radius);
    FillEllipse(painter, centre, radius, radius, QColor(0x5E, 0x35, 0xB1), QColor(0x31, 0x1B, 0x92), 3);
    StrokeArc(painter, QRectF(centre - QPointF(34, 34), QSizeF(68, 68)), 50, 260, palette::Gold(), 15);
    DrawCrow(painter, centre + QPointF(-2, -40), 36);
}

void PaintMakerName(QPainter& painter, const QSize& size) {
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    DrawLettering(painter, QPointF(size.width() / 2.0, size.height() / 2.0), QStringLiteral("Corvane"),
                  {46, size.width() - 20.0, 3, 1.5, 4});
}

}  // namespace resgen::pictures
