// Produce of the garden: a pumpkin, a bunch of radishes, a basket of vegetables and eggs in a nest.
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

void DrawRadishes(QPainter& painter) {
    const QColor skin(0xE9, 0x1E, 0x63), skinDark(0x88, 0x0E, 0x4F);
    for (const auto& [angle, length] : {std::pair{-50.0, 30.0}, {-22.0, 38.0}, {0.0, 40.0}, {22.0, 38.0}, {50.0, 30.0}})
        Leaf(painter, QPointF(50, 48), length, angle);
    const QPointF bulbs[] = {{32, 64}, {68, 64}, {50, 70}};
    for (const QPointF& bulb : bulbs) {
        StrokeLine(painter, bulb, QPointF(50, 46), kLeafDark, 3);
        StrokeLine(painter, bulb + QPointF(0, 12), bulb + QPointF(0, 26), QColor(0xE0, 0xD6, 0xC8), 2);
        FillEllipse(painter, bulb, 15, 14, skin, skinDark, 2.2);
        // white tip at the bottom, as radishes have
        QPainterPath tip;
        tip.moveTo(bulb + QPointF(-8, 8));
        tip.quadTo(bulb + QPointF(0, 20), bulb + QPointF(8, 8));
        tip.quadTo(bulb + QPointF(0, 11), bulb + QPointF(-8, 8));
        FillPath(painter, tip, QColor(0xFC, 0xF4, 0xF6));
        FillEllipse(painter, bulb + QPointF(-6, -5), 3, 4, QColor(0xF8, 0x9C, 0xBC));
    }
}

void DrawVegetableBasket(QPainter& painter) {
    DrawEmoji(painter, QRectF(4, 6, 40, 52), QStringLiteral("🥕"));
    DrawEmoji(painter, QRectF(56, 4, 40, 52), QStringLiteral("🍆"));
    DrawEmoji(painter, QRectF(28, 14, 44, 44), QStringLiteral("🍅"));
    DrawEmoji(painter, QRectF(10, 30, 30, 30), QStringLiteral("🫑"));
    DrawEmoji(painter, QRectF(62, 32, 28, 28), QStringLiteral("🧅"));
    const QColor wicker(0xC2, 0x7C, 0x3A), wickerDark(0x7A, 0x45, 0x16);
    const QPainterPath basket = PolygonPath({{6, 54}, {94, 54}, {84, 94}, {16, 94}});
    FillPath(painter, basket, wicker, wickerDark, 2.4);
    painter.save();
    painter.setClipPath(basket);
    for (qreal y = 62; y < 94; y += 8)
        StrokeLine(painter, QPointF(0, y), QPointF(100, y), wickerDark, 1.4);
    for (qreal x = 14; x < 92; x += 10)
        StrokeLine(painter, QPointF(x, 54), QPointF(x + (50 - x) * 0.12, 94), wickerDark, 1.4);
    painter.restore();
    FillRoundedRect(painter, QRectF(3, 50, 94, 9), 4.5, QColor(0xD9, 0x95, 0x4E), wickerDark, 2.2);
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
