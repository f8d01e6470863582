#pragma once
// The outline of one letter as the letter cards draw it.
#include <QChar>
#include <QPainterPath>

namespace resgen::pictures {

// At the origin's baseline. Capital I wears serifs and small l a tail, so that neither is a bare
// bar that could be the other.
QPainterPath LetterPath(QChar letter, qreal pixelSize);

}  // namespace resgen::pictures
