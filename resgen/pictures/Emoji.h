#pragma once
// Colour emoji glyphs as pictures: rendered large, trimmed to their ink and fitted into a box.
#include <QPainter>
#include <QRectF>
#include <QString>

namespace resgen::pictures {

// Answers false when the font has no ink for the glyph (nothing is drawn then).
bool DrawEmoji(QPainter& painter, const QRectF& box, const QString& emoji);

}  // namespace resgen::pictures
