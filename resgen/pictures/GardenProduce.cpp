// Produce of the garden: a pumpkin, a bunch of radishes, a heap of vegetables and eggs in a nest.
#include <QLinearGradient>

#include "resgen/pictures/Emoji.h"
#include "resgen/pictures/HandDrawn.h"
#include "resgen/pictures/Paint.h"

namespace resgen::pictures {

namespace {

const QColor kLeaf(0x43, 0xA0, 0x47), kLeafDark(0x1B, 0x5E, 0x20);

void Leaf(QPainter& painter, const QPointF& base, qreal length, qreal angle) {
    painter.save();
    painter.translate(base);
    painter.rotate(angle);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.cubicTo(-length * 0.4, -length * 0.35, -length * 0.25, -length * 0.85, 0, -length);
    leaf.cubicTo(length * 0.25, -length * 0.85, length * 0.4, -length * 0.35, 0, 0);
    FillPath(painter, leaf, kLeaf, kLeafDark, 1.8);
    StrokeLine(painter, QPointF(0, -2), QPointF(0, -length * 0.8), kLeafDark, 1.2);
    painter.restore();
}

}  // namespace

void DrawPumpkin(QPainter& painter) {
    const QColor side(0xEF, 0x6C, 0x00), middle(0xFB, 0x8C, 0x00), line(0xA8, 0x3F, 0x00);
    Leaf(painter, QPointF(56, 28), 24, 60);
    FillEllipse(painter, QPointF(30, 62), 24, 30, side, line, 2.2);
    FillEllipse(painter, QPointF(70, 62), 24, 30, side, line, 2.2);
    FillEllipse(painter, QPointF(41, 62), 19, 32, middle, line, 2.2);
    FillEllipse(painter, QPointF(59, 62), 19, 32, middle, line, 2.2);
    FillEllipse(painter, QPointF(50, 62), 13, 33, QColor(0xFF, 0xA0, 0x26), line, 2.2);
    QPainterPath stem;
    stem.moveTo(45, 33);
    stem.quadTo(44, 20, 52, 12);
    stem.lineTo(58, 16);
    stem.quadTo(53, 22, 55, 33);
    stem.closeSubpath();
    FillPath(painter, stem, QColor(0x7C, 0x8B, 0x2C), QColor(0x45, 0x50, 0x12), 2);
    FillEllipse(painter, QPointF(36, 52), 3, 9, QColor(0xFF, 0xCC, 0x80));
}

// A bunch of three radishes tied under their big leaves: red bulbs that turn white at the bottom
// and end in a long thin root, never round cherries on stalks.
void DrawRadishes(QPainter& painter) {
    const QColor skin(0xE5, 0x1C, 0x5A), skinDark(0x88, 0x0E, 0x4F), root(0xF4, 0xEE, 0xE6);
    for (const auto& [angle, length] : {std::pair{-58.0, 30.0}, {-30.0, 38.0}, {0.0, 40.0}, {30.0, 38.0}, {58.0, 30.0}})
        Leaf(painter, QPointF(50, 42), length, angle);
    const QPointF bulbs[] = {{31, 64}, {69, 64}, {50, 70}};
    for (const QPointF& bulb : bulbs) {
        StrokeLine(painter, bulb + QPointF(0, -10), QPointF(50, 42), kLeafDark, 4.5);
        StrokeLine(painter, bulb + QPointF(0, -10), QPointF(50, 42), kLeaf, 2.2);
    }
    FillRoundedRect(painter, QRectF(44, 40, 12, 6), 3, QColor(0xF9, 0xA8, 0x25), QColor(0x9E, 0x6B, 0x00), 1.4);
    for (const QPointF& bulb : bulbs) {
        QPainterPath tail;
        tail.moveTo(bulb + QPointF(-3, 10));
        tail.quadTo(bulb + QPointF(1, 22), bulb + QPointF(-1, 30));
        tail.quadTo(bulb + QPointF(3, 22), bulb + QPointF(3, 10));
        FillPath(painter, tail, root, QColor(0xA1, 0x88, 0x7F), 1.2);
        QPainterPath shape;
        shape.addEllipse(bulb, 13, 14);
        QLinearGradient shade(bulb + QPointF(0, -14), bulb + QPointF(0, 14));
        shade.setColorAt(0, skin);
        shade.setColorAt(0.55, skin);
        shade.setColorAt(0.8, QColor(0xFF, 0xE4, 0xEC));
        shade.setColorAt(1, Qt::white);
        painter.save();
        painter.setPen(QPen(skinDark, 2.2));
        painter.setBrush(shade);
        painter.drawPath(shape);
        painter.restore();
        FillEllipse(painter, bulb + QPointF(-5, -5), 2.6, 4, QColor(0xF8, 0x9C, 0xBC));
    }
}

// Vegetables heaped high in a small, low basket: the vegetables are what the card shows.
void DrawVegetables(QPainter& painter) {
    DrawEmojis(painter, {{QRectF(2, 2, 48, 48), "🥬"},
                         {QRectF(52, 0, 46, 50), "🍆"},
                         {QRectF(24, 14, 48, 48), "🥕"},
                         {QRectF(6, 38, 38, 38), "🍅"},
                         {QRectF(58, 38, 36, 36), "🫑"},
                         {QRectF(34, 44, 32, 32), "🧅"}});
    const QColor wicker(0xC2, 0x7C, 0x3A), wickerDark(0x7A, 0x45, 0x16);
    const QPainterPath basket = PolygonPath({{12, 76}, {88, 76}, {82, 96}, {18, 96}});
    FillPath(painter, basket, wicker, wickerDark, 2.2);
    painter.save();
    painter.setClipPath(basket);
    StrokeLine(painter, QPointF(0, 86), QPointF(100, 86), wickerDark, 1.4);
    for (qreal x = 20; x < 88; x += 10)
        StrokeLine(painter, QPointF(x, 76), QPointF(x + (50 - x) * 0.1, 96), wickerDark, 1.4);
    painter.restore();
    FillRoundedRect(painter, QRectF(9, 72, 82, 7), 3.5, QColor(0xD9, 0x95, 0x4E), wickerDark, 2);
}

void DrawEggsInNest(QPainter& painter) {
    const QColor shell(0xFF, 0xF8, 0xEC), shellLine(0xB0, 0x8F, 0x6A);
    const QColor twig(0xA1, 0x6B, 0x35), twigDark(0x6D, 0x43, 0x1A);
    FillEllipse(painter, QPointF(50, 66), 44, 20, twigDark);
    const QPointF eggs[] = {{50, 44}, {31, 54}, {69, 54}};
    for (const QPointF& egg : eggs) {
        FillEllipse(painter, egg, 14, 18, shell, shellLine, 2);
        FillEllipse(painter, egg + QPointF(-5, -7), 3, 5, Qt::white);
    }
    QPainterPath rim;
    rim.moveTo(6, 62);
    rim.quadTo(50, 78, 94, 62);
    rim.quadTo(92, 90, 50, 92);
    rim.quadTo(8, 90, 6, 62);
    FillPath(painter, rim, twig, twigDark, 2.2);
    painter.save();
    painter.setClipPath(rim);
    for (int strand = 0; strand < 9; ++strand) {
        const qreal y = 68 + (strand % 3) * 7;
        const qreal x = 4 + strand * 11;
        StrokeLine(painter, QPointF(x, y), QPointF(x + 22, y + 6 - (strand % 2) * 10), twigDark, 1.6);
    }
    painter.restore();
}

}  // namespace resgen::pictures
