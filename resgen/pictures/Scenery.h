#pragma once
// The farm landscape parts that the title screen and the board share.
#include <QPainter>
#include <QRectF>

namespace resgen::pictures {

void PaintSky(QPainter& painter, const QRectF& area);
void PaintCloud(QPainter& painter, const QPointF& centre, qreal size);
void PaintSun(QPainter& painter, const QPointF& centre, qreal radius);
// A rolling hill whose top runs through the given heights from left to right of area.
void PaintHill(QPainter& painter, const QRectF& area, qreal leftTop, qreal crestTop, qreal rightTop, const QColor& colour);
void PaintFlower(QPainter& painter, const QPointF& centre, qreal size, int colourIndex);
void PaintBarn(QPainter& painter, const QRectF& area);
void PaintFence(QPainter& painter, qreal left, qreal right, qreal groundY);

}  // namespace resgen::pictures
