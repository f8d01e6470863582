// Number cards: a big numeral over a ten-frame with that many counters, so a child can count along.
#include "faces/FaceList.h"
#include "resgen/pictures/CardSets.h"
#include "resgen/pictures/FaceTables.h"
#include "resgen/pictures/Paint.h"
#include "resgen/pictures/Palette.h"

namespace resgen::pictures {

namespace {

void PaintTenFrame(QPainter& painter, int count, const QColor& counter) {
    const QRectF frame(13, 80, 98, 36);
    FillRoundedRect(painter, frame, 8, palette::White(), QColor(0xB0, 0xBE, 0xC5), 2);
    for (int slot = 0; slot < 10; ++slot) {
        const QPointF centre(frame.left() + 11 + (slot % 5) * 19, frame.top() + 9.5 + (slot / 5) * 17);
        if (slot < count)
            FillEllipse(painter, centre, 7.5, 7.5, counter, Mix(counter, Qt::black, 0.3), 1.5);
        else
            FillEllipse(painter, centre, 6.5, 6.5, QColor(0xEC, 0xEF, 0xF1));
    }
}

void PaintNumberFace(QPainter& painter, int number) {
    PaintFaceCard(painter, CardSet::Numbers);
    const QColor colour = palette::Bright(number);
    DrawCentredText(painter, QRectF(8, 6, 108, 72), QString::number(number), 64, colour, Mix(colour, Qt::black, 0.35),
                    2);
    PaintTenFrame(painter, number, colour);
}

}  // namespace

// A face shows the number of its face index.
void AddNumberFaces(PainterList& painters) {
    for (int number = 0; number < std::ssize(faces::kNumberFaceWords); ++number) {
        painters.push_back({faces::kNumberFaceWords[number].picture,
                            [number](QPainter& painter, const QSize&) { PaintNumberFace(painter, number); }});
    }
}

}  // namespace resgen::pictures
