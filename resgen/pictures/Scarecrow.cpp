#include "resgen/pictures/HandDrawn.h"
#include "resgen/pictures/Paint.h"

namespace resgen::pictures {

namespace {

const QColor kStraw(0xF4, 0xC4, 0x30), kStrawDark(0xB7, 0x85, 0x10);

void StrawTuft(QPainter& painter, const QPointF& root, qreal angle) {
    painter.save();
    painter.translate(root);
    painter.rotate(angle);
    for (int blade = -2; blade <= 2; ++blade)
        StrokeLine(painter, QPointF(0, 0), QPointF(blade * 2.5, 10 + (blade % 2) * 2), kStrawDark, 2.6);
    for (int blade = -2; blade <= 2; ++blade)
        StrokeLine(painter, QPointF(0, 0), QPointF(blade * 2.5, 9 + (blade % 2) * 2), kStraw, 1.4);
    painter.restore();
}

void CheckedShirt(QPainter& painter, const QPainterPath& shirt) {
    FillPath(painter, shirt, QColor(0xE5, 0x39, 0x35));
    painter.save();
    painter.setClipPath(shirt);
    const QColor stripe(0xB7, 0x1C, 0x1C);
    for (qreal x = 0; x < 100; x += 8) painter.fillRect(QRectF(x, 0, 3, 100), stripe);
    for (qreal y = 0; y < 100; y += 8) painter.fillRect(QRectF(0, y, 100, 3), stripe);
    painter.restore();
    FillPath(painter, shirt, QColor(), QColor(0x7F, 0x10, 0x10), 2);
}

}  // namespace

// A friendly scarecrow on its pole, arms out, in a checked shirt and straw hat.
void DrawScarecrow(QPainter& painter) {
    const QColor pole(0x8D, 0x56, 0x24), ink(0x3E, 0x27, 0x23);
    StrokeLine(painter, QPointF(50, 40), QPointF(50, 99), pole, 6);
    StrawTuft(painter, QPointF(10, 48), 70);
    StrawTuft(painter, QPointF(90, 48), -70);
    StrawTuft(painter, QPointF(44, 80), 10);
    StrawTuft(painter, QPointF(56, 80), -10);
    QPainterPath shirt;
    shirt.addRoundedRect(QRectF(8, 40, 84, 15), 5, 5);
    shirt.addRoundedRect(QRectF(34, 40, 32, 42), 6, 6);
    shirt.setFillRule(Qt::WindingFill);
    CheckedShirt(painter, shirt.simplified());
    FillRoundedRect(painter, QRectF(52, 60, 10, 10), 2, QColor(0x42, 0xA5, 0xF5), QColor(0x0D, 0x47, 0xA1), 1.4);
    // head
    FillEllipse(painter, QPointF(50, 28), 14, 14, QColor(0xF3, 0xDC, 0xB0), QColor(0xA1, 0x7A, 0x48), 2);
    FillEllipse(painter, QPointF(44.5, 26), 2.4, 2.4, ink);
    FillEllipse(painter, QPointF(55.5, 26), 2.4, 2.4, ink);
    FillPath(painter, PolygonPath({{48, 29}, {52, 29}, {50, 33.5}}), QColor(0xFB, 0x8C, 0x00));
    QPainterPath smile;
    smile.moveTo(42, 34);
    smile.quadTo(50, 40, 58, 34);
    StrokePath(painter, smile, ink, 1.6);
    // stitches across the smile, following its curve
    for (const QPointF& stitch : {QPointF(44, 35), QPointF(48, 37), QPointF(52, 37), QPointF(56, 35)})
        StrokeLine(painter, stitch - QPointF(0, 1.6), stitch + QPointF(0, 1.6), ink, 1.6);
    // straw hat
    FillEllipse(painter, QPointF(50, 17), 25, 5.5, kStraw, kStrawDark, 2);
    FillRoundedRect(painter, QRectF(38, 2, 24, 16), 6, kStraw, kStrawDark, 2);
    painter.fillRect(QRectF(39, 11, 22, 4), QColor(0xE5, 0x39, 0x35));
}

}  // namespace resgen::pictures
