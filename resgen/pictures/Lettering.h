#pragma once
// Playful titles: each letter in its own bright colour, with a white rim and a dark edge.
#include <QPainter>
#include <QPointF>
#include <QString>

namespace resgen::pictures {

struct LetteringStyle {
    qreal pixelSize;
    qreal maxWidth;       // the text is shrunk to fit
    qreal rim;            // white rim width
    qreal bounce;         // letters alternate up and down by this many pixels
    int firstColour = 0;  // start of the colour cycle
};

void DrawLettering(QPainter& painter, const QPointF& centre, const QString& text, const LetteringStyle& style);

}  // namespace resgen::pictures
