#include "resgen/pictures/Paint.h"

#include <QtMath>

namespace resgen::pictures {

QFont BoldFont(qreal pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void DrawCentredText(QPainter& painter, const QRectF& box, const QString& text, qreal pixelSize, const QColor& fill,
                     const QColor& outline, qreal outlineWidth) {
    QPainterPath path;
    path.addText(0, 0, BoldFont(pixelSize), text);
    const QRectF bounds = path.boundingRect();
    path.translate(box.center() - bounds.center());
    painter.save();
    if (outline.isValid() && outlineWidth > 0) {
        painter.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(outline);
        painter.drawPath(path);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

static void SetFillAndBorder(QPainter& painter, const QColor& fill, const QColor& border, qreal borderWidth) {
    painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    if (border.isValid() && borderWidth > 0)
        painter.setPen(QPen(border, borderWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        painter.setPen(Qt::NoPen);
}

void FillRoundedRect(QPainter& painter, const QRectF& rect, qreal radius, const QColor& fill, const QColor& border,
                     qreal borderWidth) {
    painter.save();
    SetFillAndBorder(painter, fill, border, borderWidth);
    painter.drawRoundedRect(rect, radius, radius);
    painter.restore();
}

void FillPath(QPainter& painter, const QPainterPath& path, const QColor& fill, const QColor& border,
              qreal borderWidth) {
    painter.save();
    SetFillAndBorder(painter, fill, border, borderWidth);
    painter.drawPath(path);
    painter.restore();
}

void FillEllipse(QPainter& painter, const QPointF& centre, qreal rx, qreal ry, const QColor& fill, const QColor& border,
                 qreal borderWidth) {
    painter.save();
    SetFillAndBorder(painter, fill, border, borderWidth);
    painter.drawEllipse(centre, rx, ry);
    painter.restore();
}

void StrokeLine(QPainter& painter, const QPointF& from, const QPointF& to, const QColor& colour, qreal width) {
    painter.save();
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(from, to);
    painter.restore();
}

void StrokePath(QPainter& painter, const QPainterPath& path, const QColor& colour, qreal width) {
    painter.save();
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

QPainterPath PolygonPath(const QPolygonF& corners) {
    QPainterPath path;
    for (qsizetype i = 0; i < corners.size(); ++i) {
        if (i == 0)
            path.moveTo(corners[i]);
        else
            path.lineTo(corners[i]);
    }
    path.closeSubpath();
    return path;
}

void StrokeArc(QPainter& painter, const QRectF& rect, int startDegrees, int spanDegrees, const QColor& colour,
               qreal width) {
    painter.save();
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(rect, startDegrees * 16, spanDegrees * 16);
    painter.restore();
}

QPainterPath StarPath(const QPointF& centre, qreal outerRadius, qreal innerRadius, int points) {
    QPolygonF corners;
    for (int i = 0; i < points * 2; ++i) {
        const qreal radius = i % 2 == 0 ? outerRadius : innerRadius;
        const qreal angle = -M_PI / 2 + i * M_PI / points;
        corners << centre + QPointF(radius * qCos(angle), radius * qSin(angle));
    }
    return PolygonPath(corners);
}

void MapDesignSquare(QPainter& painter, const QRectF& box) {
    painter.translate(box.topLeft());
    painter.scale(box.width() / 100.0, box.height() / 100.0);
}

QColor Mix(const QColor& a, const QColor& b, qreal towardB) {
    const auto blend = [towardB](int x, int y) { return qRound(x + (y - x) * towardB); };
    return QColor(blend(a.red(), b.red()), blend(a.green(), b.green()), blend(a.blue(), b.blue()));
}

}  // namespace resgen::pictures
