#pragma once
// The frame that all 60 x 60 title-screen buttons share: raised when idle, sunk with a
// golden glow when chosen or pressed, on the dark panel of the title screen.
#include <QPainter>
#include <QRectF>
#include <QSize>

namespace resgen::pictures {

enum class ButtonState { Raised, Chosen };

constexpr int kButtonSide = 60;

// Paints the panel, the glow (when chosen) and the shadow (when raised); answers the rect for the content.
QRectF PaintButtonBase(QPainter& painter, ButtonState state);

// A light veil over the content of a chosen button, so it reads as lit.
void PaintChosenShine(QPainter& painter, const QRectF& content);

}  // namespace resgen::pictures
