#pragma once
// Zeppik, the game's mascot: a round, friendly little creature.
#include <QPainter>
#include <QRectF>

namespace resgen::pictures {

// Draws Zeppik to fill box (designed 100 wide and 125 high).
void DrawZeppik(QPainter& painter, const QRectF& box);

}  // namespace resgen::pictures
