#pragma once
// Colour emoji glyphs as pictures: rendered large, trimmed to their ink and fitted into a box.
#include <QPainter>
#include <QRectF>
#include <QString>
#include <initializer_list>

namespace resgen::pictures {

// Answers false when the font has no ink for the glyph (nothing is drawn then).
bool DrawEmoji(QPainter& painter, const QRectF& box, const QString& emoji);

struct PlacedEmoji {
    QRectF box;
    const char* emoji;  // UTF-8
};

// Draws each in turn, so later ones lie over earlier ones.
void DrawEmojis(QPainter& painter, std::initializer_list<PlacedEmoji> scene);

}  // namespace resgen::pictures
