#include "resgen/pictures/Hen.h"

#include <QtMath>

#include "resgen/pictures/HandDrawn.h"
#include "resgen/pictures/Paint.h"
#include "resgen/pictures/Palette.h"

namespace resgen::pictures {

namespace {

const QColor kFeather(0xFF, 0xFF, 0xFF), kFeatherEdge(0x9E, 0x8E, 0x80), kShade(0xEC, 0xE3, 0xD8);
const QColor kComb(0xE5, 0x39, 0x35), kCombDark(0x9B, 0x1C, 0x1C);
const QColor kBeak(0xFF, 0xB3, 0x00), kBeakDark(0xC4, 0x6A, 0x00);

const QPointF kNeckJoint(160, 62);

QTransform HeadTransform(const HenPose& pose) {
    QTransform head;
    head.translate(kNeckJoint.x(), kNeckJoint.y());
    head.rotate(pose.headTilt);
    return head;
}

void PaintTail(QPainter& painter, qreal lineScale) {
    for (int feather = 0; feather < 4; ++feather) {
        painter.save();
        painter.translate(66, 84);
        painter.rotate(-78 + feather * 18);
        FillEllipse(painter, QPointF(0, -30), 10, 27, feather % 2 ? kShade : kFeather, kFeatherEdge, 2.2 * lineScale);
        painter.restore();
    }
}

void PaintLegs(QPainter& painter, qreal lineScale) {
    const QColor leg(0xF5, 0x9E, 0x0B);
    for (qreal x : {96.0, 124.0}) {
        StrokeLine(painter, QPointF(x, 118), QPointF(x, 139), leg, 5 * lineScale);
        for (int toe = -1; toe <= 1; ++toe)
            StrokeLine(painter, QPointF(x, 139), QPointF(x + 9 + toe * 2, 143 + toe * 3), leg, 3.5 * lineScale);
    }
}

// Body, neck and head as one shape, so no seam shows between them.
void PaintFeatheredShape(QPainter& painter, const HenPose& pose, qreal lineScale) {
    QPainterPath body;
    body.addEllipse(QPointF(108, 94), 58, 36);
    body.addEllipse(QPointF(148, 76), 24, 30);
    body.setFillRule(Qt::WindingFill);
    QPainterPath head;
    head.setFillRule(Qt::WindingFill);
    head.addEllipse(QPointF(6, -6), 25, 24);
    head.addEllipse(QPointF(-6, 16), 20, 24);
    const QPainterPath placedHead = HeadTransform(pose).map(head);
    // outline everything first, then fill everything, so parts merge without seams
    FillPath(painter, body, kFeather, kFeatherEdge, 2.4 * lineScale);
    FillPath(painter, placedHead, kFeather, kFeatherEdge, 2.4 * lineScale);
    FillPath(painter, body, kFeather);
    FillPath(painter, placedHead, kFeather);
    painter.save();
    painter.translate(102, 98);
    painter.rotate(-8);
    FillEllipse(painter, QPointF(0, 0), 32, 19, kShade, kFeatherEdge, 2 * lineScale);
    painter.setPen(QPen(kFeatherEdge, 1.8 * lineScale, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (int scallop = 0; scallop < 3; ++scallop) {
        QPainterPath line;
        line.moveTo(-14 + scallop * 12, 4);
        line.quadTo(-8 + scallop * 12, 13, -2 + scallop * 12, 4);
        painter.drawPath(line);
    }
    painter.restore();
}

void PaintBeak(QPainter& painter, qreal open, qreal lineScale) {
    const QPointF hinge(26, -2);
    const qreal length = 20;
    if (open > 0) {
        const qreal reach = length * 0.8 * qCos(qDegreesToRadians(open / 2));
        const qreal gape = length * 0.8 * qSin(qDegreesToRadians(open / 2));
        FillPath(painter, PolygonPath({hinge, hinge + QPointF(reach, -gape), hinge + QPointF(reach, gape)}),
                 QColor(0xB7, 0x1C, 0x1C));
    }
    for (int half : {-1, 1}) {
        painter.save();
        painter.translate(hinge);
        painter.rotate(half * open / 2);
        QPainterPath beak;
        beak.moveTo(-3, 0);
        beak.lineTo(-3, half * 9);
        beak.quadTo(length * 0.6, half * 6, length, half * 0.5);
        beak.lineTo(-3, half * 0.5);
        beak.closeSubpath();
        FillPath(painter, beak, kBeak, kBeakDark, 1.8 * lineScale);
        painter.restore();
    }
}

void PaintSoundLines(QPainter& painter, int count) {
    for (int line = 0; line < count; ++line) {
        painter.save();
        painter.translate(52, -2);
        painter.rotate(count == 1 ? -20 : -40 + line * 25);
        StrokeLine(painter, QPointF(0, 0), QPointF(14, 0), palette::Gold(), 4);
        painter.restore();
    }
}

void PaintFace(QPainter& painter, const HenPose& pose, qreal lineScale) {
    painter.save();
    painter.setTransform(HeadTransform(pose), true);
    for (int bump = 0; bump < 3; ++bump)
        FillEllipse(painter, QPointF(-6 + bump * 10, -30 + (bump == 1 ? -4 : 0)), 7, 9, kComb, kCombDark,
                    1.8 * lineScale);
    FillEllipse(painter, QPointF(6, -6), 24, 23, kFeather);  // covers the roots of the comb
    PaintBeak(painter, pose.beakOpen, lineScale);
    FillEllipse(painter, QPointF(26, 16), 5.5, 8.5, kComb, kCombDark, 1.6 * lineScale);
    FillEllipse(painter, QPointF(12, -10), 5, 5.5, palette::Ink());
    FillEllipse(painter, QPointF(10.5, -12), 1.8, 1.8, Qt::white);
    PaintSoundLines(painter, pose.soundLines);
    painter.restore();
}

}  // namespace

void DrawHen(QPainter& painter, const HenPose& pose, qreal lineScale) {
    PaintTail(painter, lineScale);
    PaintLegs(painter, lineScale);
    PaintFeatheredShape(painter, pose, lineScale);
    PaintFace(painter, pose, lineScale);
}

// The whole hen, legs and all, standing on a patch of grass that sets her white feathers off the
// pale card; her outlines are drawn bolder for the small card.
void DrawChicken(QPainter& painter) {
    FillEllipse(painter, QPointF(54, 84), 42, 7, palette::Grass(), palette::GrassDark(), 2);
    const qreal scale = 100 / kHenBounds.width();
    painter.translate(0, 50 - kHenBounds.height() * scale / 2);
    painter.scale(scale, scale);
    painter.translate(-kHenBounds.topLeft());
    DrawHen(painter, {0, 0, 0}, 2);
}

}  // namespace resgen::pictures
