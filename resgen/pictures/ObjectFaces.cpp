#include "resgen/pictures/ObjectFaces.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "resgen/pictures/Emoji.h"
#include "resgen/pictures/Paint.h"

namespace resgen::pictures {

namespace {

const QRectF kArtBox(19, 6, 86, 86);
const QRectF kCaptionBox(6, 94, 112, 24);

void PaintObjectFace(QPainter& painter, CardSet set, const faces::FaceWords& face, const FaceArt& art) {
    PaintFaceCard(painter, set);
    if (art.art) {
        painter.save();
        MapDesignSquare(painter, kArtBox);
        art.art(painter);
        painter.restore();
    } else if (!DrawEmoji(painter, kArtBox.adjusted(2, 2, -2, -2), QString::fromUtf8(art.emoji))) {
        std::fprintf(stderr, "resgen: no emoji glyph for %s\n", face.picture);
    }
    const QString caption = QString::fromUtf8(face.Caption());
    const qreal pixels = caption.size() > 10 ? 13 : 15;
    DrawCentredText(painter, kCaptionBox, caption, pixels, Mix(StyleOf(set).main, Qt::black, 0.35));
}

}  // namespace

void AddObjectFaces(PainterList& painters, CardSet set, std::span<const faces::FaceWords> faces,
                    std::span<const FaceArt> art) {
    for (const faces::FaceWords& face : faces) {
        const auto found = std::ranges::find(art, std::string_view(face.picture),
                                             [](const FaceArt& row) { return std::string_view(row.picture); });
        if (found == art.end()) continue;
        painters.push_back({face.picture, [set, face, found](QPainter& painter, const QSize&) {
                                PaintObjectFace(painter, set, face, *found);
                            }});
    }
}

}  // namespace resgen::pictures
