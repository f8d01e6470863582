#pragma once
// The farm landscape parts that the title screen and the board share.
#include <QPainter>
#include <QRectF>
#include <initializer_list>

namespace resgen::pictures {

struct Cloud {
    QPointF centre;
    qreal size;
};
// The sky over area with its sun and clouds, in that order.
void PaintSunnySky(QPainter& painter, const QRectF& area, const QPointF& sunCentre, qreal sunRadius,
                   std::initializer_list<Cloud> clouds);
// A rolling hill whose top runs through the given heights from left to right of area.
void PaintHill(QPainter& painter, const QRectF& area, qreal leftTop, qreal crestTop, qreal rightTop,
               const QColor& colour);
void PaintFlower(QPainter& painter, const QPointF& centre, qreal size, int colourIndex);
// Flowers left to right, every one a step further down until the stagger starts again.
struct FlowerRow {
    int count;
    qreal left;
    qreal spacing;
    int staggerRows;
    qreal size;
    int firstColour;
    qreal top = 650;
};
void PaintFlowerRow(QPainter& painter, const FlowerRow& row);
void PaintBarn(QPainter& painter, const QRectF& area);
void PaintFence(QPainter& painter, qreal left, qreal right, qreal groundY);

}  // namespace resgen::pictures
