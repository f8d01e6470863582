#include "resgen/pictures/Lettering.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <vector>

#include "resgen/pictures/Paint.h"
#include "resgen/pictures/Palette.h"

namespace resgen::pictures {

void DrawLettering(QPainter& painter, const QPointF& centre, const QString& text, const LetteringStyle& style) {
    const QFont font = BoldFont(style.pixelSize);
    const QFontMetricsF metrics(font);
    std::vector<QPainterPath> letters;
    QPainterPath whole;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QPainterPath letter;
        const qreal lift = (i % 2 == 0 ? -1 : 1) * style.bounce;
        letter.addText(metrics.horizontalAdvance(text.left(i)), lift, font, text.mid(i, 1));
        letters.push_back(letter);
        whole.addPath(letter);
    }
    const QRectF bounds = whole.boundingRect();
    const qreal scale = qMin(1.0, style.maxWidth / bounds.width());
    QTransform place;
    place.translate(centre.x(), centre.y());
    place.scale(scale, scale);
    place.translate(-bounds.center().x(), -bounds.center().y());

    painter.save();
    painter.setBrush(Qt::NoBrush);
    const QPainterPath placedWhole = place.map(whole);
    painter.setPen(QPen(palette::Ink(), (style.rim + 2.5) * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(placedWhole);
    painter.setPen(QPen(Qt::white, style.rim * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(placedWhole);
    painter.setPen(Qt::NoPen);
    int colour = style.firstColour;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isSpace()) continue;
        const QColor fill = palette::Bright(colour++);
        painter.setBrush(fill);
        painter.drawPath(place.map(letters[static_cast<std::size_t>(i)]));
    }
    painter.restore();
}

}  // namespace resgen::pictures
