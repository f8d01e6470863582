// The sun with a face and straight rays (nothing a child could take for petals) and a whole
// rainbow arc standing on two clouds.
#include <QtMath>

#include "resgen/pictures/HandDrawn.h"
#include "resgen/pictures/Paint.h"

namespace resgen::pictures {

void DrawSun(QPainter& painter) {
    const QPointF centre(50, 50);
    const QColor ray(0xFF, 0xA0, 0x00), face(0xFF, 0xD5, 0x4F), edge(0xF5, 0x7C, 0x00), ink(0x6D, 0x3B, 0x00);
    for (int i = 0; i < 12; ++i) {
        const qreal angle = qDegreesToRadians(i * 30.0 + 15);
        const QPointF direction(qCos(angle), qSin(angle));
        StrokeLine(painter, centre + direction * 35, centre + direction * (i % 2 ? 44 : 48), ray, 5.5);
    }
    FillEllipse(painter, centre, 29, 29, face, edge, 3);
    for (int side : {-1, 1}) {
        FillEllipse(painter, centre + QPointF(side * 10, -6), 3.4, 4.6, ink);
        FillEllipse(painter, centre + QPointF(side * 10 - 1, -7.5), 1.2, 1.2, Qt::white);
        FillEllipse(painter, centre + QPointF(side * 17, 6), 5, 3.4, QColor(0xFF, 0x8A, 0x65));
    }
    QPainterPath smile;
    smile.moveTo(centre + QPointF(-11, 7));
    smile.quadTo(centre + QPointF(0, 19), centre + QPointF(11, 7));
    StrokePath(painter, smile, ink, 3);
}

namespace {

void Puff(QPainter& painter, const QPointF& centre) {
    QPainterPath cloud;
    cloud.setFillRule(Qt::WindingFill);
    cloud.addEllipse(centre + QPointF(-9, 2), 9, 8);
    cloud.addEllipse(centre + QPointF(0, -4), 10, 10);
    cloud.addEllipse(centre + QPointF(10, 2), 9, 8);
    cloud.addRoundedRect(QRectF(centre.x() - 17, centre.y() - 1, 34, 11), 5, 5);
    FillPath(painter, cloud.simplified(), Qt::white, QColor(0x90, 0xA4, 0xAE), 2);
}

}  // namespace

void DrawRainbow(QPainter& painter) {
    const QColor bands[] = {QColor(0xE5, 0x39, 0x35), QColor(0xFB, 0x8C, 0x00), QColor(0xFD, 0xD8, 0x35),
                            QColor(0x43, 0xA0, 0x47), QColor(0x1E, 0x88, 0xE5), QColor(0x8E, 0x24, 0xAA)};
    const QPointF foot(50, 76);
    const qreal band = 6.5;
    qreal radius = 46;
    for (const QColor& colour : bands) {
        QPainterPath arc;
        arc.moveTo(foot + QPointF(-radius, 0));
        arc.arcTo(QRectF(foot.x() - radius, foot.y() - radius, radius * 2, radius * 2), 180, -180);
        arc.lineTo(foot + QPointF(radius - band, 0));
        arc.arcTo(QRectF(foot.x() - radius + band, foot.y() - radius + band, (radius - band) * 2, (radius - band) * 2),
                  0, 180);
        arc.closeSubpath();
        FillPath(painter, arc, colour);
        radius -= band;
    }
    Puff(painter, QPointF(18, 80));
    Puff(painter, QPointF(82, 80));
}

}  // namespace resgen::pictures
