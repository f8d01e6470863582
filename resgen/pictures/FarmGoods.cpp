// Things of the barn and the dairy: a bale of hay, a milking stool, a sack of grain, a pitcher of
// milk and a dish of butter.
#include <QtMath>

#include "resgen/pictures/HandDrawn.h"
#include "resgen/pictures/Paint.h"

namespace resgen::pictures {

// A round bale lying on its side: the rolled-up spiral on its end, straw along its length.
void DrawHaybale(QPainter& painter) {
    const QColor straw(0xF2, 0xC4, 0x48), strawLight(0xFB, 0xDF, 0x7E), line(0x9C, 0x6A, 0x12);
    const QColor strawDark(0xC9, 0x93, 0x2C);
    FillEllipse(painter, QPointF(58, 90), 40, 6, QColor(0xD7, 0xCC, 0xC8));
    QPainterPath side;
    side.moveTo(34, 24);
    side.lineTo(84, 24);
    side.arcTo(QRectF(72, 24, 24, 64), 90, -180);
    side.lineTo(34, 88);
    side.closeSubpath();
    FillPath(painter, side, straw, line, 2.4);
    painter.save();
    painter.setClipPath(side);
    for (int row = 0; row < 8; ++row) {
        const qreal y = 31 + row * 7.5;
        for (qreal x = 40 + (row % 2) * 9; x < 92; x += 18)
            StrokeLine(painter, QPointF(x, y), QPointF(x + 10, y + 0.8), strawDark, 1.6);
    }
    painter.restore();
    for (qreal x : {56.0, 74.0}) StrokeLine(painter, QPointF(x, 25), QPointF(x, 87), QColor(0xC0, 0x39, 0x2B), 2.2);
    // the end of the roll, with its spiral of straw
    FillEllipse(painter, QPointF(34, 56), 26, 32, strawLight, line, 2.4);
    QPainterPath spiral;
    spiral.moveTo(34, 56);
    for (int step = 1; step <= 100; ++step) {
        const qreal turn = step * 0.2;
        const qreal reach = turn * 1.05;
        spiral.lineTo(34 + reach * 0.81 * qCos(turn), 56 + reach * qSin(turn));
    }
    StrokePath(painter, spiral, strawDark, 1.8);
    for (const auto& [root, tip] : {std::pair{QPointF(12, 40), QPointF(6, 36)},
                                    {QPointF(10, 66), QPointF(3, 68)},
                                    {QPointF(22, 84), QPointF(18, 91)},
                                    {QPointF(48, 28), QPointF(52, 19)},
                                    {QPointF(90, 80), QPointF(96, 86)}})
        StrokeLine(painter, root, tip, line, 1.6);
}

void DrawMilkingStool(QPainter& painter) {
    const QColor seat(0xD9, 0xA0, 0x5B), edge(0xA6, 0x6A, 0x2E), leg(0x8D, 0x56, 0x24), dark(0x5D, 0x37, 0x14);
    StrokeLine(painter, QPointF(50, 50), QPointF(50, 94), dark, 10);
    StrokeLine(painter, QPointF(50, 50), QPointF(50, 94), leg, 6.5);
    for (int side : {-1, 1}) {
        StrokeLine(painter, QPointF(50 + side * 22, 44), QPointF(50 + side * 38, 90), dark, 11);
        StrokeLine(painter, QPointF(50 + side * 22, 44), QPointF(50 + side * 38, 90), leg, 7.5);
    }
    StrokeLine(painter, QPointF(25, 72), QPointF(75, 72), dark, 6);
    StrokeLine(painter, QPointF(25, 72), QPointF(75, 72), leg, 3);
    FillEllipse(painter, QPointF(50, 40), 42, 14, edge, dark, 2.2);
    FillEllipse(painter, QPointF(50, 33), 42, 14, seat, dark, 2.2);
    painter.save();
    painter.setPen(QPen(edge, 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(50, 33), 26, 8);
    painter.drawEllipse(QPointF(50, 33), 12, 4);
    painter.restore();
}

// A full burlap sack, its neck gathered with a rope and its open mouth heaped with grain that
// spills down its side into a little pile.
void DrawSackOfGrain(QPainter& painter) {
    const QColor cloth(0xC8, 0x96, 0x55), clothDark(0x9A, 0x68, 0x2E), outline(0x4E, 0x2C, 0x0E);
    const QColor grain(0xF5, 0xC2, 0x3C), grainDark(0xA8, 0x70, 0x0C);
    QPainterPath body;
    body.moveTo(38, 38);
    body.cubicTo(14, 48, 6, 72, 12, 88);
    body.quadTo(16, 96, 28, 96);
    body.lineTo(70, 96);
    body.quadTo(82, 96, 86, 88);
    body.cubicTo(92, 72, 84, 48, 62, 38);
    body.closeSubpath();
    FillPath(painter, body, cloth, outline, 3);
    // folds running down from the gathered neck
    for (const auto& [from, via, to] : {std::tuple{QPointF(42, 42), QPointF(30, 56), QPointF(26, 72)},
                                        {QPointF(58, 42), QPointF(70, 56), QPointF(74, 70)},
                                        {QPointF(50, 43), QPointF(48, 56), QPointF(50, 64)}}) {
        QPainterPath fold;
        fold.moveTo(from);
        fold.quadTo(via, to);
        StrokePath(painter, fold, clothDark, 1.8);
    }
    // the open mouth above the tie, full of grain
    QPainterPath mouth;
    mouth.moveTo(40, 38);
    mouth.cubicTo(30, 30, 24, 22, 26, 16);
    mouth.quadTo(50, 22, 74, 16);
    mouth.cubicTo(76, 22, 70, 30, 60, 38);
    mouth.closeSubpath();
    FillPath(painter, mouth, cloth, outline, 2.6);
    QPainterPath heap;
    heap.moveTo(27, 17);
    heap.cubicTo(34, 2, 66, 2, 73, 17);
    heap.quadTo(50, 22, 27, 17);
    FillPath(painter, heap, grain, grainDark, 2);
    for (const QPointF& kernel : {QPointF(40, 11), QPointF(50, 8), QPointF(60, 11), QPointF(45, 15), QPointF(55, 15)})
        FillEllipse(painter, kernel, 2.2, 1.4, grainDark);
    FillRoundedRect(painter, QRectF(35, 34, 30, 7), 3.5, QColor(0xA1, 0x6B, 0x35), outline, 2);
    // grain spilling over the lip and down to a pile on the ground
    for (const QPointF& kernel : {QPointF(77, 22), QPointF(82, 32), QPointF(86, 44), QPointF(89, 57), QPointF(92, 70)})
        FillEllipse(painter, kernel, 2.3, 1.7, grain, grainDark, 1);
    FillEllipse(painter, QPointF(90, 93), 10, 5, grain, grainDark, 1.6);
    for (const QPointF& kernel : {QPointF(81, 97), QPointF(98, 96), QPointF(94, 86)})
        FillEllipse(painter, kernel, 2.3, 1.6, grain, grainDark, 1);
}

// A blue pitcher, so it stands out from the pale card, full to the brim with white milk that
// drips from the spout.
void DrawPitcherOfMilk(QPainter& painter) {
    const QColor glaze(0x1E, 0x88, 0xE5), glazeLight(0x64, 0xB5, 0xF6), outline(0x0D, 0x3C, 0x7A);
    const QColor milk(0xFF, 0xFF, 0xFF), milkShade(0xE3, 0xEA, 0xF2);
    StrokeArc(painter, QRectF(58, 30, 34, 44), -80, 170, outline, 12);
    StrokeArc(painter, QRectF(58, 30, 34, 44), -80, 170, glaze, 7);
    QPainterPath body;
    body.moveTo(10, 18);  // spout tip
    body.quadTo(22, 22, 28, 24);
    body.cubicTo(24, 40, 12, 58, 18, 80);
    body.quadTo(22, 96, 40, 96);
    body.lineTo(58, 96);
    body.quadTo(76, 96, 80, 80);
    body.cubicTo(86, 58, 72, 40, 72, 22);
    body.lineTo(28, 13);
    body.closeSubpath();
    FillPath(painter, body, glaze, outline, 2.6);
    painter.save();
    painter.setClipPath(body);
    painter.fillRect(QRectF(0, 64, 100, 6), glazeLight);
    painter.restore();
    FillEllipse(painter, QPointF(30, 52), 3.5, 10, glazeLight);
    // milk filling the mouth, and a drip running down from the spout
    QPainterPath surface;
    surface.moveTo(13, 18.5);
    surface.quadTo(44, 10, 71, 21.5);
    surface.quadTo(44, 28, 13, 18.5);
    FillPath(painter, surface, milk, outline, 1.6);
    QPainterPath drip;
    drip.moveTo(13, 19);
    drip.quadTo(20, 22, 24, 25);
    drip.cubicTo(22, 32, 22, 38, 21, 42);
    drip.quadTo(18, 47, 16.5, 42);
    drip.cubicTo(16, 34, 17, 28, 13, 19);
    drip.closeSubpath();
    FillPath(painter, drip, milk, milkShade, 1.2);
}

// A blue dish with a pale stick of butter, a slice cut off, and a knife with butter on its blade:
// square and soft, nothing like the cheese's wedge with holes.
void DrawButter(QPainter& painter) {
    const QColor butter(0xFF, 0xF1, 0xA6), butterTop(0xFF, 0xF8, 0xD2), butterSide(0xF5, 0xDC, 0x78);
    const QColor butterEdge(0xB8, 0x94, 0x2A), dish(0x42, 0x8B, 0xD8), dishDark(0x16, 0x4F, 0x95);
    FillEllipse(painter, QPointF(50, 72), 48, 20, dish, dishDark, 2.4);
    FillEllipse(painter, QPointF(50, 70), 38, 14, QColor(0xE8, 0xF2, 0xFC), dishDark, 1.6);
    // the stick: front, top and end faces
    const QPainterPath top = PolygonPath({{18, 48}, {32, 36}, {78, 36}, {64, 48}});
    const QPainterPath end = PolygonPath({{64, 48}, {78, 36}, {78, 58}, {64, 70}});
    const QPainterPath front = PolygonPath({{18, 48}, {64, 48}, {64, 70}, {18, 70}});
    FillPath(painter, end, butterSide, butterEdge, 2);
    FillPath(painter, top, butterTop, butterEdge, 2);
    FillPath(painter, front, butter, butterEdge, 2);
    // the slice that was cut off, lying in front of the stick
    FillPath(painter, PolygonPath({{70, 74}, {80, 66}, {88, 70}, {78, 78}}), butterTop, butterEdge, 1.8);
    FillPath(painter, PolygonPath({{70, 74}, {78, 78}, {78, 83}, {70, 79}}), butterSide, butterEdge, 1.8);
    // a knife resting on the dish with a curl of butter on its blade
    FillRoundedRect(painter, QRectF(4, 78, 24, 7), 3.5, QColor(0xC6, 0x28, 0x28), QColor(0x7F, 0x10, 0x10), 1.6);
    QPainterPath blade;
    blade.moveTo(27, 79);
    blade.lineTo(58, 80);
    blade.quadTo(64, 82, 58, 85);
    blade.lineTo(27, 84);
    blade.closeSubpath();
    FillPath(painter, blade, QColor(0xCF, 0xD8, 0xDC), QColor(0x54, 0x6E, 0x7A), 1.6);
    FillEllipse(painter, QPointF(50, 80), 7, 3.4, butter, butterEdge, 1.4);
}

}  // namespace resgen::pictures
