// Things of the barn: a bale of hay, a milking stool, a sack of grain and a pitcher of milk.
#include "resgen/pictures/HandDrawn.h"
#include "resgen/pictures/Paint.h"

namespace resgen::pictures {

namespace {

QPainterPath Polygon(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(corners)));
    path.closeSubpath();
    return path;
}

void WheatEar(QPainter& painter, const QPointF& base, qreal angle) {
    const QColor stalk(0xC6, 0x9C, 0x2E), grain(0xF2, 0xC1, 0x4E), grainDark(0xA8, 0x7A, 0x16);
    painter.save();
    painter.translate(base);
    painter.rotate(angle);
    StrokeLine(painter, QPointF(0, 0), QPointF(0, -30), stalk, 2.2);
    for (int kernel = 0; kernel < 4; ++kernel) {
        const qreal y = -16 - kernel * 5.5;
        for (int side : {-1, 1}) {
            painter.save();
            painter.translate(side * 3, y);
            painter.rotate(side * 25);
            FillEllipse(painter, QPointF(0, 0), 2.6, 4.2, grain, grainDark, 1);
            painter.restore();
        }
    }
    FillEllipse(painter, QPointF(0, -38), 2.4, 4, grain, grainDark, 1);
    painter.restore();
}

}  // namespace

void DrawHaybale(QPainter& painter) {
    const QColor line(0xA8, 0x74, 0x1A);
    const QPainterPath top = Polygon({{6, 36}, {28, 16}, {96, 16}, {74, 36}});
    const QPainterPath side = Polygon({{74, 36}, {96, 16}, {96, 70}, {74, 90}});
    const QPainterPath front = Polygon({{6, 36}, {74, 36}, {74, 90}, {6, 90}});
    FillPath(painter, side, QColor(0xDC, 0xA8, 0x36), line, 2.2);
    FillPath(painter, top, QColor(0xFA, 0xDF, 0x7C), line, 2.2);
    FillPath(painter, front, QColor(0xF2, 0xC4, 0x48), line, 2.2);
    // straw texture
    for (int row = 0; row < 6; ++row) {
        const qreal y = 44 + row * 8;
        const qreal shift = (row % 2) * 7;
        for (qreal x = 11 + shift; x < 66; x += 14)
            StrokeLine(painter, QPointF(x, y), QPointF(x + 7, y + 1), QColor(0xC9, 0x93, 0x2C), 1.6);
    }
    // two bands of twine round the bale
    const QColor twine(0xC0, 0x39, 0x2B);
    for (qreal x : {24.0, 54.0}) {
        StrokeLine(painter, QPointF(x, 36), QPointF(x, 90), twine, 3.2);
        StrokeLine(painter, QPointF(x, 36), QPointF(x + 22, 16), twine, 3.2);
    }
    for (const QPointF& tuft : {QPointF(8, 92), QPointF(30, 93), QPointF(60, 93), QPointF(88, 78)})
        StrokeLine(painter, tuft, tuft + QPointF(4, 5), line, 1.6);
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

void DrawSackOfGrain(QPainter& painter) {
    painter.translate(8, 12);
    painter.scale(0.86, 0.88);
    const QColor cloth(0xDE, 0xBF, 0x88), clothDark(0x9C, 0x76, 0x3C), rope(0x8D, 0x56, 0x24);
    for (int ear = 0; ear < 3; ++ear)
        WheatEar(painter, QPointF(44 + ear * 6, 30), -22 + ear * 22);
    QPainterPath sack;
    sack.moveTo(40, 32);
    sack.cubicTo(14, 44, 10, 70, 14, 88);
    sack.quadTo(16, 96, 26, 96);
    sack.lineTo(74, 96);
    sack.quadTo(84, 96, 86, 88);
    sack.cubicTo(90, 70, 86, 44, 60, 32);
    sack.closeSubpath();
    FillPath(painter, sack, cloth, clothDark, 2.4);
    // the mouth of the sack above the tie
    QPainterPath ruffle;
    ruffle.moveTo(40, 32);
    ruffle.quadTo(30, 20, 36, 18);
    ruffle.quadTo(50, 24, 64, 18);
    ruffle.quadTo(70, 20, 60, 32);
    ruffle.closeSubpath();
    FillPath(painter, ruffle, cloth, clothDark, 2.2);
    FillRoundedRect(painter, QRectF(37, 29, 26, 6), 3, rope, QColor(0x5D, 0x37, 0x14), 1.4);
    // a wheat mark printed on the cloth, and a few spilled grains
    WheatEar(painter, QPointF(50, 86), 0);
    for (const QPointF& grain : {QPointF(8, 95), QPointF(92, 94), QPointF(96, 97)})
        FillEllipse(painter, grain, 2.4, 1.6, QColor(0xF2, 0xC1, 0x4E), QColor(0xA8, 0x7A, 0x16), 0.8);
}

void DrawPitcherOfMilk(QPainter& painter) {
    const QColor glaze(0xFF, 0xFF, 0xFF), outline(0x45, 0x6B, 0x9E), band(0x3F, 0x8C, 0xE0);
    // handle behind the body
    StrokeArc(painter, QRectF(56, 30, 34, 44), -80, 170, outline, 11);
    StrokeArc(painter, QRectF(56, 30, 34, 44), -80, 170, band, 6);
    QPainterPath body;
    body.moveTo(12, 18);  // spout tip
    body.quadTo(24, 22, 30, 24);
    body.cubicTo(26, 40, 14, 58, 20, 80);
    body.quadTo(24, 96, 42, 96);
    body.lineTo(58, 96);
    body.quadTo(76, 96, 80, 80);
    body.cubicTo(86, 58, 72, 40, 70, 22);
    body.lineTo(30, 14);
    body.closeSubpath();
    FillPath(painter, body, glaze, outline, 2.6);
    // milk seen in the mouth
    QPainterPath milk;
    milk.moveTo(16, 18.5);
    milk.quadTo(44, 12, 69, 21);
    milk.quadTo(44, 27, 16, 18.5);
    FillPath(painter, milk, QColor(0xFF, 0xFB, 0xF0), outline, 1.4);
    painter.save();
    painter.setClipPath(body);
    painter.fillRect(QRectF(0, 62, 100, 8), band);
    painter.fillRect(QRectF(0, 74, 100, 3), band);
    painter.restore();
    FillEllipse(painter, QPointF(34, 50), 3, 8, QColor(0xE3, 0xF2, 0xFD));
}

}  // namespace resgen::pictures
