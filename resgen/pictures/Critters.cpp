// The two animals that the emoji font does not show: a dragonfly and a green grasshopper.
#include "resgen/pictures/HandDrawn.h"
#include "resgen/pictures/Paint.h"

namespace resgen::pictures {

namespace {

void Wing(QPainter& painter, const QPointF& centre, qreal length, qreal angle) {
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    FillEllipse(painter, QPointF(0, 0), length, 8, QColor(0xB3, 0xE0, 0xFA), QColor(0x2F, 0x8F, 0xD8), 1.8);
    StrokeLine(painter, QPointF(-length * 0.8, 0), QPointF(length * 0.8, 0), QColor(0x8C, 0xCB, 0xF2), 1.2);
    painter.restore();
}

}  // namespace

void DrawDragonfly(QPainter& painter) {
    painter.translate(50, 54);
    painter.rotate(-35);
    painter.scale(1.15, 1.15);
    painter.translate(-50, -54);
    Wing(painter, QPointF(29, 33), 24, -12);
    Wing(painter, QPointF(71, 33), 24, 12);
    Wing(painter, QPointF(31, 45), 21, 14);
    Wing(painter, QPointF(69, 45), 21, -14);
    const QColor body(0x1E, 0x88, 0xE5), bodyDark(0x0D, 0x47, 0xA1);
    for (int segment = 0; segment < 8; ++segment)
        FillEllipse(painter, QPointF(50, 47 + segment * 6.2), 4.2 - segment * 0.2, 4.2, body, bodyDark, 1.2);
    FillEllipse(painter, QPointF(50, 35), 7, 9, body, bodyDark, 1.6);
    FillEllipse(painter, QPointF(50, 22), 8, 6, body, bodyDark, 1.6);
    FillEllipse(painter, QPointF(43.5, 18.5), 6, 6, QColor(0x43, 0xA0, 0x47), QColor(0x1B, 0x5E, 0x20), 1.4);
    FillEllipse(painter, QPointF(56.5, 18.5), 6, 6, QColor(0x43, 0xA0, 0x47), QColor(0x1B, 0x5E, 0x20), 1.4);
    FillEllipse(painter, QPointF(42, 17), 1.8, 1.8, Qt::white);
    FillEllipse(painter, QPointF(55, 17), 1.8, 1.8, Qt::white);
}

void DrawGrasshopper(QPainter& painter) {
    const QColor green(0x7C, 0xC1, 0x3A), dark(0x3F, 0x7D, 0x1E), light(0xC5, 0xE8, 0x9B);
    painter.translate(50, 50);
    painter.scale(1.12, 1.12);
    painter.translate(-52, -42);
    // far legs first, so the body covers their roots
    StrokeLine(painter, QPointF(40, 60), QPointF(34, 78), dark, 3);
    StrokeLine(painter, QPointF(34, 78), QPointF(28, 80), dark, 3);
    StrokeLine(painter, QPointF(50, 61), QPointF(50, 79), dark, 3);
    StrokeLine(painter, QPointF(50, 79), QPointF(44, 81), dark, 3);
    QPainterPath body;
    body.moveTo(24, 50);
    body.cubicTo(40, 36, 80, 38, 96, 54);
    body.cubicTo(82, 64, 40, 66, 24, 58);
    body.closeSubpath();
    FillPath(painter, body, green, dark, 2);
    QPainterPath belly;
    belly.moveTo(34, 60);
    belly.cubicTo(55, 64, 80, 62, 92, 56);
    painter.save();
    painter.setPen(QPen(light, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(belly);
    painter.restore();
    QPainterPath wing;
    wing.moveTo(38, 46);
    wing.cubicTo(58, 38, 86, 42, 97, 52);
    wing.cubicTo(80, 50, 56, 50, 38, 52);
    wing.closeSubpath();
    FillPath(painter, wing, QColor(0x55, 0x9B, 0x2A), dark, 1.5);
    // the big jumping leg: thigh up and back, shin down to the ground
    painter.save();
    painter.translate(62, 48);
    painter.rotate(-32);
    FillEllipse(painter, QPointF(14, 0), 17, 6.5, green, dark, 2);
    painter.restore();
    StrokeLine(painter, QPointF(88, 32), QPointF(97, 76), dark, 3.5);
    StrokeLine(painter, QPointF(97, 76), QPointF(90, 80), dark, 3);
    // head with a big eye and long feelers
    FillEllipse(painter, QPointF(22, 52), 12, 13, green, dark, 2);
    QPainterPath feelers;
    feelers.moveTo(18, 41);
    feelers.cubicTo(22, 18, 40, 6, 58, 4);
    feelers.moveTo(22, 41);
    feelers.cubicTo(30, 22, 50, 14, 66, 14);
    painter.save();
    painter.setPen(QPen(dark, 2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(feelers);
    painter.restore();
    FillEllipse(painter, QPointF(19, 49), 5, 5.5, QColor(0x26, 0x32, 0x38));
    FillEllipse(painter, QPointF(17.5, 47.5), 1.8, 1.8, Qt::white);
    QPainterPath smile;
    smile.moveTo(13, 58);
    smile.quadTo(17, 62, 21, 59);
    painter.setPen(QPen(dark, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(smile);
}

}  // namespace resgen::pictures
