#include "resgen/pictures/ObjectFaces.h"

#include <cstdio>

#include "resgen/pictures/Emoji.h"
#include "resgen/pictures/Paint.h"

namespace resgen::pictures {

namespace {

const QRectF kArtBox(19, 6, 86, 86);
const QRectF kCaptionBox(6, 94, 112, 24);

void PaintObjectFace(QPainter& painter, CardSet set, const ObjectFace& face) {
    PaintFaceCard(painter, set);
    if (face.art) {
        painter.save();
        MapDesignSquare(painter, kArtBox);
        face.art(painter);
        painter.restore();
    } else if (!DrawEmoji(painter, kArtBox.adjusted(2, 2, -2, -2), QString::fromUtf8(face.emoji))) {
        std::fprintf(stderr, "resgen: no emoji glyph for %s\n", face.pictureName);
    }
    const QString caption = QString::fromUtf8(face.caption);
    const qreal pixels = caption.size() > 10 ? 13 : 15;
    DrawCentredText(painter, kCaptionBox, caption, pixels, Mix(StyleOf(set).main, Qt::black, 0.35));
}

}  // namespace

void AddObjectFaces(PictureList& pictures, CardSet set, std::span<const ObjectFace> faces) {
    for (const ObjectFace& face : faces) {
        pictures.push_back({QString::fromUtf8(face.pictureName) + ".bmp", QSize(kCardSide, kCardSide),
                            [set, face](QPainter& painter, const QSize&) { PaintObjectFace(painter, set, face); }});
    }
}

}  // namespace resgen::pictures
