#include "resgen/pictures/Scenery.h"

#include <QLinearGradient>
#include <QtMath>

#include "resgen/pictures/Paint.h"
#include "resgen/pictures/Palette.h"

namespace resgen::pictures {

namespace {

void PaintSky(QPainter& painter, const QRectF& area) {
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor(0x4F, 0xB3, 0xF0));
    sky.setColorAt(1, QColor(0xCD, 0xEE, 0xFF));
    painter.fillRect(area, sky);
}

void PaintCloud(QPainter& painter, const QPointF& centre, qreal size) {
    QPainterPath cloud;
    cloud.addRoundedRect(QRectF(centre.x() - size, centre.y() - size * 0.1, size * 2, size * 0.5), size * 0.25,
                         size * 0.25);
    cloud.addEllipse(centre + QPointF(-size * 0.45, 0), size * 0.4, size * 0.38);
    cloud.addEllipse(centre + QPointF(size * 0.1, -size * 0.15), size * 0.5, size * 0.5);
    cloud.addEllipse(centre + QPointF(size * 0.6, 0.05 * size), size * 0.35, size * 0.33);
    cloud.setFillRule(Qt::WindingFill);
    FillPath(painter, cloud.simplified(), Qt::white);
}

void PaintSun(QPainter& painter, const QPointF& centre, qreal radius) {
    painter.save();
    painter.translate(centre);
    for (int ray = 0; ray < 12; ++ray) {
        painter.rotate(30);
        const QPainterPath spike =
            PolygonPath({{-radius * 0.2, -radius * 1.1}, {0, -radius * 1.55}, {radius * 0.2, -radius * 1.1}});
        FillPath(painter, spike, QColor(0xFF, 0xB3, 0x00));
    }
    painter.restore();
    FillEllipse(painter, centre, radius, radius, QColor(0xFF, 0xD5, 0x4F), QColor(0xFF, 0xB3, 0x00), 3);
}

}  // namespace

void PaintSunnySky(QPainter& painter, const QRectF& area, const QPointF& sunCentre, qreal sunRadius,
                   std::initializer_list<Cloud> clouds) {
    PaintSky(painter, area);
    PaintSun(painter, sunCentre, sunRadius);
    for (const Cloud& cloud : clouds) PaintCloud(painter, cloud.centre, cloud.size);
}

void PaintHill(QPainter& painter, const QRectF& area, qreal leftTop, qreal crestTop, qreal rightTop,
               const QColor& colour) {
    QPainterPath hill;
    hill.moveTo(area.left(), leftTop);
    hill.quadTo(area.center().x(), 2 * crestTop - (leftTop + rightTop) / 2, area.right(), rightTop);
    hill.lineTo(area.bottomRight());
    hill.lineTo(area.bottomLeft());
    hill.closeSubpath();
    FillPath(painter, hill, colour);
}

void PaintFlower(QPainter& painter, const QPointF& centre, qreal size, int colourIndex) {
    StrokeLine(painter, centre, centre + QPointF(0, size * 2.2), palette::GrassDark(), size * 0.3);
    for (int petal = 0; petal < 5; ++petal) {
        const qreal angle = petal * 2 * M_PI / 5;
        FillEllipse(painter, centre + QPointF(qCos(angle), qSin(angle)) * size * 0.6, size * 0.5, size * 0.5,
                    palette::Bright(colourIndex));
    }
    FillEllipse(painter, centre, size * 0.4, size * 0.4, palette::Gold());
}

void PaintFlowerRow(QPainter& painter, const FlowerRow& row) {
    for (int flower = 0; flower < row.count; ++flower)
        PaintFlower(painter, QPointF(row.left + flower * row.spacing, row.top + (flower % row.staggerRows) * 12),
                    row.size, row.firstColour + flower);
}

void PaintBarn(QPainter& painter, const QRectF& area) {
    const QColor red(0xD3, 0x2F, 0x2F), redDark(0x8E, 0x1B, 0x1B), roof(0x5D, 0x40, 0x37);
    const qreal w = area.width(), h = area.height(), x = area.left(), y = area.top();
    const QPainterPath body =
        PolygonPath({{x, y + h * 0.4}, {x + w * 0.5, y + h * 0.08}, {x + w, y + h * 0.4}, {x + w, y + h}, {x, y + h}});
    FillPath(painter, body, red, redDark, 3);
    StrokeLine(painter, QPointF(x - w * 0.06, y + h * 0.45), QPointF(x + w * 0.5, y + h * 0.02), roof, w * 0.07);
    StrokeLine(painter, QPointF(x + w * 0.5, y + h * 0.02), QPointF(x + w * 1.06, y + h * 0.45), roof, w * 0.07);
    const QRectF door(x + w * 0.3, y + h * 0.55, w * 0.4, h * 0.45);
    FillRoundedRect(painter, door, 2, QColor(0xB7, 0x1C, 0x1C), Qt::white, 3);
    StrokeLine(painter, door.topLeft(), door.bottomRight(), Qt::white, 3);
    StrokeLine(painter, door.topRight(), door.bottomLeft(), Qt::white, 3);
    FillRoundedRect(painter, QRectF(x + w * 0.42, y + h * 0.27, w * 0.16, h * 0.16), 2, QColor(0xFF, 0xF1, 0x76),
                    Qt::white, 3);
}

void PaintFence(QPainter& painter, qreal left, qreal right, qreal groundY) {
    const QColor wood(0xF5, 0xE6, 0xC8), edge(0xA1, 0x88, 0x6A);
    for (qreal y : {groundY - 30, groundY - 14})
        FillRoundedRect(painter, QRectF(left, y, right - left, 7), 3, wood, edge, 1.5);
    for (qreal x = left + 4; x < right - 6; x += 26) {
        const QPainterPath post = PolygonPath(
            {{x, groundY}, {x, groundY - 38}, {x + 5, groundY - 44}, {x + 10, groundY - 38}, {x + 10, groundY}});
        FillPath(painter, post, wood, edge, 1.5);
    }
}

}  // namespace resgen::pictures
