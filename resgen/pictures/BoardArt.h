#pragma once
// Pictures that appear on the board over the felt.
#include <QPainter>
#include <QSize>

namespace resgen::pictures {

void PaintPlayAgainSign(QPainter& painter, const QSize& size);

// frame 1 has the beak shut, frame 2 half open, frame 3 wide open with the head thrown back.
void PaintCluckingHen(QPainter& painter, const QSize& size, int frame);

}  // namespace resgen::pictures
