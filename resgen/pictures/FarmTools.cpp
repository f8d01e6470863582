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

// A long handle ending in a bent steel neck and a wide, flat blade chopped into the soil of a
// garden row, with sprouts beside it: a garden hoe as picture books show it.
void DrawHoe(QPainter& painter) {
    const QColor soil(0x8D, 0x5A, 0x2B), soilDark(0x5D, 0x37, 0x14), leaf(0x66, 0xBB, 0x6A), stalk(0x2E, 0x7D, 0x32);
    FillEllipse(painter, QPointF(50, 91), 48, 7, soil, soilDark, 2);
    Handle(painter, QPointF(82, 3), QPointF(52, 64));
    QPainterPath neck;
    neck.moveTo(52, 64);
    neck.quadTo(48, 72, 38, 70);
    StrokePath(painter, neck, kSteelDark, 6);
    FillPath(painter, PolygonPath({{8, 70}, {46, 66}, {48, 84}, {6, 88}}), kSteel, kSteelDark, 2.6);
    StrokeLine(painter, QPointF(12, 74), QPointF(43, 70.5), Qt::white, 2);
    // the blade's edge is down in the soil it has just loosened
    QPainterPath mound;
    mound.moveTo(0, 94);
    mound.cubicTo(6, 82, 46, 80, 58, 94);
    mound.closeSubpath();
    FillPath(painter, mound, soil, soilDark, 2);
    for (const QPointF& clod : {QPointF(6, 78), QPointF(54, 80), QPointF(60, 86)})
        FillEllipse(painter, clod, 2.6, 2.2, soil, soilDark, 1.2);
    for (const QPointF& sprout : {QPointF(74, 88), QPointF(88, 89)}) {
        StrokeLine(painter, sprout, sprout + QPointF(0, -12), stalk, 2.4);
        FillEllipse(painter, sprout + QPointF(-4.5, -13), 5, 2.8, leaf, stalk, 1.2);
        FillEllipse(painter, sprout + QPointF(4.5, -15), 5, 2.8, leaf, stalk, 1.2);
    }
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
