// Letter cards: the capital beside its small letter, side by side on one baseline.
#include <QPainterPathStroker>

#include "faces/FaceList.h"
#include "resgen/pictures/CardSets.h"
#include "resgen/pictures/FaceTables.h"
#include "resgen/pictures/LetterShapes.h"
#include "resgen/pictures/Paint.h"
#include "resgen/pictures/Palette.h"

namespace resgen::pictures {

namespace {

// A schoolbook l: the stem of the other letters, ending in a foot that curls to the right.
QPainterPath TailedSmallL(qreal pixelSize) {
    const qreal stem = pixelSize * 0.18;
    QPainterPath centreLine;
    centreLine.moveTo(stem / 2, -pixelSize * 0.76 + stem / 2);
    centreLine.lineTo(stem / 2, -pixelSize * 0.26);
    centreLine.cubicTo(stem / 2, -stem * 0.2, stem, -stem / 2, stem / 2 + pixelSize * 0.24, -stem / 2);
    QPainterPathStroker stroker;
    stroker.setWidth(stem);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(centreLine).simplified();
}

}  // namespace

QPainterPath LetterPath(QChar letter, qreal pixelSize) {
    if (letter == QChar('l')) return TailedSmallL(pixelSize);
    QFont font = BoldFont(pixelSize);
    // The monospaced face draws I with slab serifs.
    if (letter == QChar('I')) font.setFamily(QStringLiteral("DejaVu Sans Mono"));
    QPainterPath path;
    path.addText(0, 0, font, QString(letter));
    return path;
}

namespace {

constexpr qreal kCapitalPixels = 74;
constexpr qreal kSmallPixels = 54;
constexpr qreal kWidestPair = 104;

void PaintLetterFace(QPainter& painter, QChar capital) {
    PaintFaceCard(painter, CardSet::Alphabet);
    const QPainterPath capitalPath = LetterPath(capital, kCapitalPixels);
    QPainterPath smallPath = LetterPath(capital.toLower(), kSmallPixels);
    const qreal gap = 7;
    smallPath.translate(capitalPath.boundingRect().right() + gap - smallPath.boundingRect().left(), 0);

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

// A face shows the letter of its face index, counting A as 0.
void AddLetterFaces(PainterList& painters) {
    for (int index = 0; index < std::ssize(faces::kAlphabetFaceWords); ++index) {
        const QChar capital(QLatin1Char(static_cast<char>('A' + index)));
        painters.push_back({faces::kAlphabetFaceWords[index].picture,
                            [capital](QPainter& painter, const QSize&) { PaintLetterFace(painter, capital); }});
    }
}

}  // namespace resgen::pictures
