#include "resgen/pictures/CardSets.h"

#include "resgen/pictures/Paint.h"
#include "resgen/pictures/Palette.h"
#include "resgen/pictures/Scenery.h"

namespace resgen::pictures {

const std::array<CardSetStyle, 4>& CardSetStyles() {
    static const std::array<CardSetStyle, 4> styles{{
        {CardSet::Numbers, "pNumberBack", "pNumberBack2", "pNumberBack2depress", QColor(0x1E, 0x7B, 0xE0),
         QColor(0x64, 0xB5, 0xF6), QColor(0xEA, 0xF4, 0xFF), BackPattern::Dots},
        {CardSet::Alphabet, "pAlphabetBack", "pAlphabetBack2", "pAlphabetBack2depress", QColor(0xE5, 0x39, 0x35),
         QColor(0xFF, 0x8A, 0x80), QColor(0xFF, 0xF0, 0xEE), BackPattern::Stars},
        {CardSet::Animals, "pAnimalsBack", "pAnimalsBack2", "pAnimalsBack2depress", QColor(0x2E, 0x9E, 0x3E),
         QColor(0x81, 0xC7, 0x84), QColor(0xEE, 0xF9, 0xEA), BackPattern::Paws},
        {CardSet::Things, "pThingsBack", "pThingsBack2", "pThingsBack2depress", QColor(0x8E, 0x3C, 0xC8),
         QColor(0xC5, 0x8B, 0xF0), QColor(0xF7, 0xF0, 0xFF), BackPattern::Flowers},
    }};
    return styles;
}

const CardSetStyle& StyleOf(CardSet set) { return CardSetStyles()[static_cast<std::size_t>(set)]; }

void PaintFaceCard(QPainter& painter, CardSet set) {
    const CardSetStyle& style = StyleOf(set);
    painter.fillRect(QRect(0, 0, kCardSide, kCardSide), palette::Felt());
    FillRoundedRect(painter, QRectF(2, 2, kCardSide - 4, kCardSide - 4), 13, style.tint, style.main, 4);
}

namespace {

QPainterPath PawPath(const QPointF& centre, qreal size) {
    QPainterPath paw;
    paw.setFillRule(Qt::WindingFill);
    paw.addEllipse(centre + QPointF(0, size * 0.25), size * 0.42, size * 0.34);
    const QPointF toes[] = {{-0.45, -0.2}, {-0.16, -0.45}, {0.16, -0.45}, {0.45, -0.2}};
    for (const QPointF& toe : toes) paw.addEllipse(centre + toe * size, size * 0.15, size * 0.19);
    return paw;
}

QPainterPath FlowerPath(const QPointF& centre, qreal size) {
    QPainterPath flower;
    for (int petal = 0; petal < 6; ++petal) {
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(petal * 60);
        QPainterPath one;
        one.addEllipse(QPointF(0, -size * 0.45), size * 0.22, size * 0.38);
        flower = flower.united(turn.map(one));
    }
    return flower;
}

QPainterPath PatternMark(BackPattern pattern, const QPointF& centre, qreal size) {
    switch (pattern) {
        case BackPattern::Dots: {
            QPainterPath dot;
            dot.addEllipse(centre, size * 0.4, size * 0.4);
            return dot;
        }
        case BackPattern::Stars: return StarPath(centre, size * 0.55, size * 0.24);
        case BackPattern::Paws: return PawPath(centre, size * 0.8);
        case BackPattern::Flowers: return FlowerPath(centre, size * 0.7);
    }
    return {};
}

// Marks on a staggered grid, clipped to the card, behind the emblem.
void PaintPattern(QPainter& painter, const CardSetStyle& style) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.light);
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 7; ++column) {
            const qreal x = 2 + column * 16 + (row % 2) * 8;
            const qreal y = 2 + row * 16;
            painter.drawPath(PatternMark(style.pattern, QPointF(x, y), 9));
        }
    }
}

void PaintEmblem(QPainter& painter, const CardSetStyle& style) {
    const QPointF centre(50, 50);
    FillEllipse(painter, centre, 31, 31, palette::White(), Mix(style.main, Qt::black, 0.25), 3);
    const QColor ink = style.main;
    switch (style.set) {
        case CardSet::Numbers: DrawCentredText(painter, QRectF(19, 19, 62, 62), "123", 24, ink); break;
        case CardSet::Alphabet: DrawCentredText(painter, QRectF(19, 19, 62, 62), "ABC", 22, ink); break;
        case CardSet::Animals: FillPath(painter, PawPath(centre + QPointF(0, 2), 34), ink); break;
        // The farm's things; a barn is none of the faces, so no back looks like a face.
        case CardSet::Things: PaintBarn(painter, QRectF(29, 27, 42, 42)); break;
    }
}

}  // namespace

void PaintCardBack(QPainter& painter, const QRectF& card, CardSet set) {
    const CardSetStyle& style = StyleOf(set);
    painter.save();
    MapDesignSquare(painter, card);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(1.5, 1.5, 97, 97), 11, 11);
    FillPath(painter, shape, style.main);
    painter.save();
    painter.setClipPath(shape);
    PaintPattern(painter, style);
    painter.restore();
    FillRoundedRect(painter, QRectF(6, 6, 88, 88), 8, QColor(), palette::White(), 2.5);
    PaintEmblem(painter, style);
    painter.restore();
}

}  // namespace resgen::pictures
