// Garden tools: each has a wooden handle and its own clearly shaped metal head.
#include "resgen/pictures/HandDrawn.h"
#include "resgen/pictures/Paint.h"

namespace resgen::pictures {

namespace {

const QColor kWood(0xC8, 0x86, 0x44), kWoodDark(0x7A, 0x4A, 0x1E);
const QColor kSteel(0xB0, 0xBE, 0xC5), kSteelDark(0x54, 0x6E, 0x7A);

void Handle(QPainter& painter, const QPointF& from, const QPointF& to) {
    StrokeLine(painter, from, to, kWoodDark, 11);
    StrokeLine(painter, from, to, kWood, 7);
}

}  // namespace

void DrawHoe(QPainter& painter) {
    Handle(painter, QPointF(88, 4), QPointF(46, 76));
    // the neck bends down to a wide flat blade that chops the soil
    StrokeLine(painter, QPointF(46, 76), QPointF(34, 70), kSteelDark, 7);
    FillPath(painter, PolygonPath({{2, 62}, {40, 66}, {38, 97}, {0, 92}}), kSteel, kSteelDark, 2.6);
    StrokeLine(painter, QPointF(4, 87), QPointF(36, 91), Qt::white, 2);
}

void DrawRake(QPainter& painter) {
    Handle(painter, QPointF(50, 4), QPointF(50, 72));
    FillRoundedRect(painter, QRectF(12, 70, 76, 9), 4, kSteel, kSteelDark, 2);
    for (int tooth = 0; tooth < 9; ++tooth) {
        const qreal x = 16 + tooth * 8.5;
        StrokeLine(painter, QPointF(x, 78), QPointF(x, 96), kSteelDark, 4.2);
        StrokeLine(painter, QPointF(x, 78), QPointF(x, 95), kSteel, 2);
    }
}

void DrawShovel(QPainter& painter) {
    // a D-shaped grip on top
    FillRoundedRect(painter, QRectF(36, 2, 28, 16), 7, QColor(0xE5, 0x39, 0x35), QColor(0x8E, 0x1B, 0x18), 2);
    FillRoundedRect(painter, QRectF(42, 7, 16, 6), 3, Qt::white);
    Handle(painter, QPointF(50, 17), QPointF(50, 58));
    FillRoundedRect(painter, QRectF(44, 54, 12, 10), 3, kSteelDark);
    QPainterPath blade;
    blade.moveTo(30, 62);
    blade.lineTo(70, 62);
    blade.cubicTo(72, 80, 62, 92, 50, 99);
    blade.cubicTo(38, 92, 28, 80, 30, 62);
    blade.closeSubpath();
    FillPath(painter, blade, kSteel, kSteelDark, 2.4);
    StrokeLine(painter, QPointF(39, 68), QPointF(41, 84), Qt::white, 2);
}

void DrawWateringCan(QPainter& painter) {
    const QColor can(0x43, 0xA0, 0x47), canDark(0x1B, 0x5E, 0x20), water(0x42, 0xA5, 0xF5);
    // spout and its sprinkler head
    FillPath(painter, PolygonPath({{54, 70}, {84, 30}, {89, 34}, {58, 80}}), can, canDark, 2);
    painter.save();
    painter.translate(88, 30);
    painter.rotate(-37);
    FillRoundedRect(painter, QRectF(-3, -9, 9, 18), 4, QColor(0xFF, 0xC1, 0x07), QColor(0x9E, 0x6B, 0x00), 2);
    painter.restore();
    for (const QPointF& drop : {QPointF(94, 44), QPointF(88, 50), QPointF(97, 56)})
        FillEllipse(painter, drop, 2.6, 3.6, water);
    // carrying handle
    StrokeArc(painter, QRectF(14, 16, 40, 40), 0, 180, canDark, 8);
    StrokeArc(painter, QRectF(14, 16, 40, 40), 0, 180, can, 4.5);
    QPainterPath body;
    body.moveTo(10, 38);
    body.lineTo(58, 38);
    body.lineTo(62, 88);
    body.quadTo(62, 94, 56, 94);
    body.lineTo(12, 94);
    body.quadTo(6, 94, 6, 88);
    body.closeSubpath();
    FillPath(painter, body, can, canDark, 2.4);
    FillRoundedRect(painter, QRectF(6, 34, 56, 8), 4, QColor(0x66, 0xBB, 0x6A), canDark, 2);
    StrokeLine(painter, QPointF(16, 50), QPointF(16, 84), QColor(0xA5, 0xD6, 0xA7), 4);
}

}  // namespace resgen::pictures
