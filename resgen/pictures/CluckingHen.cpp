// The end-of-game hen on the felt: beak shut, half open, then wide open with the head thrown back.
#include "resgen/pictures/BoardArt.h"
#include "resgen/pictures/Hen.h"
#include "resgen/pictures/Palette.h"

namespace resgen::pictures {

namespace {

HenPose PoseOf(int frame) {
    switch (frame) {
        case 1: return {0, 0, 0};
        case 2: return {24, -8, 1};
        default: return {48, -16, 3};
    }
}

}  // namespace

void PaintCluckingHen(QPainter& painter, const QSize& size, int frame) {
    painter.fillRect(QRect(QPoint(0, 0), size), palette::Felt());
    DrawHen(painter, PoseOf(frame));
}

}  // namespace resgen::pictures
