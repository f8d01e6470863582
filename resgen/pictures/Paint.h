#pragma once
// Small drawing helpers shared by all pictures.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>

namespace resgen::pictures {

QFont BoldFont(qreal pixelSize);

// Text as a filled path centred in box; the outline is drawn under the fill so letters keep their weight.
void DrawCentredText(QPainter& painter, const QRectF& box, const QString& text, qreal pixelSize, const QColor& fill,
                     const QColor& outline = QColor(), qreal outlineWidth = 0);

void FillRoundedRect(QPainter& painter, const QRectF& rect, qreal radius, const QColor& fill,
                     const QColor& border = QColor(), qreal borderWidth = 0);

void FillPath(QPainter& painter, const QPainterPath& path, const QColor& fill, const QColor& border = QColor(),
              qreal borderWidth = 0);

void FillEllipse(QPainter& painter, const QPointF& centre, qreal rx, qreal ry, const QColor& fill,
                 const QColor& border = QColor(), qreal borderWidth = 0);

void StrokeLine(QPainter& painter, const QPointF& from, const QPointF& to, const QColor& colour, qreal width);

// An open line along path, with round ends.
void StrokePath(QPainter& painter, const QPainterPath& path, const QColor& colour, qreal width);

// The closed outline through these corners in order.
QPainterPath PolygonPath(const QPolygonF& corners);

// An arc of the ellipse in rect, angles in degrees counter-clockwise from three o'clock.
void StrokeArc(QPainter& painter, const QRectF& rect, int startDegrees, int spanDegrees, const QColor& colour,
               qreal width);

QPainterPath StarPath(const QPointF& centre, qreal outerRadius, qreal innerRadius, int points = 5);

// Maps a 100 x 100 design square onto box, so hand-drawn art is written once in one unit.
void MapDesignSquare(QPainter& painter, const QRectF& box);

QColor Mix(const QColor& a, const QColor& b, qreal towardB);

}  // namespace resgen::pictures
