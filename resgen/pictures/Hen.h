#pragma once
// The farm's white hen, standing and facing right: the chicken card, the board's meadow and the
// end-of-game animation all show this one bird.
#include <QPainter>
#include <QRectF>

namespace resgen::pictures {

struct HenPose {
    qreal beakOpen;  // degrees between the two halves of the beak
    qreal headTilt;  // degrees, negative throws the head back
    int soundLines;
};

// Where the hen lies in its own units, tail to beak and comb to toes.
inline constexpr QRectF kHenBounds(8, 14, 200, 134);

// Draws in the hen's own units; lineScale thickens the outlines for a smaller picture.
void DrawHen(QPainter& painter, const HenPose& pose, qreal lineScale = 1);

}  // namespace resgen::pictures
