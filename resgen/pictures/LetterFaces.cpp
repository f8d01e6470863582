// Letter cards: the capital beside its small letter, side by side on one baseline.
#include <QFontMetricsF>

#include "resgen/pictures/CardSets.h"
#include "resgen/pictures/FaceTables.h"
#include "resgen/pictures/Paint.h"
#include "resgen/pictures/Palette.h"

namespace resgen::pictures {

namespace {

constexpr qreal kCapitalPixels = 74;
constexpr qreal kSmallPixels = 54;
constexpr qreal kWidestPair = 104;

void PaintLetterFace(QPainter& painter, QChar capital) {
    PaintFaceCard(painter, CardSet::Alphabet);
    const QFont capitalFont = BoldFont(kCapitalPixels);
    QPainterPath capitalPath, smallPath;
    capitalPath.addText(0, 0, capitalFont, QString(capital));
    const qreal gap = 3;
    smallPath.addText(QFontMetricsF(capitalFont).horizontalAdvance(capital) + gap, 0, BoldFont(kSmallPixels),
                      QString(capital.toLower()));

    const QRectF pair = capitalPath.boundingRect().united(smallPath.boundingRect());
    const qreal scale = qMin(1.0, kWidestPair / pair.width());
    QTransform place;
    place.translate(62, 64);
    place.scale(scale, scale);
    place.translate(-pair.center().x(), -pair.center().y());

    const int index = capital.unicode() - 'A';
    const QColor capitalColour = palette::Bright(index);
    const QColor smallColour = palette::Bright(index + 3);
    painter.save();
    for (const auto& [path, colour] : {std::pair{capitalPath, capitalColour}, std::pair{smallPath, smallColour}}) {
        const QPainterPath placed = place.map(path);
        painter.setPen(QPen(Mix(colour, Qt::black, 0.35), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(placed);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPath(placed);
    }
    painter.restore();
}

}  // namespace

void AddLetterFaces(PictureList& pictures) {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const QChar capital(letter);
        pictures.push_back({QStringLiteral("p%1.bmp").arg(capital), QSize(kCardSide, kCardSide),
                            [capital](QPainter& painter, const QSize&) { PaintLetterFace(painter, capital); }});
    }
}

}  // namespace resgen::pictures
