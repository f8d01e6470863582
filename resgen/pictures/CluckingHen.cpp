#include "resgen/pictures/BoardArt.h"
#include "resgen/pictures/Paint.h"
#include "resgen/pictures/Palette.h"

#include <QtMath>

namespace resgen::pictures {

namespace {

const QColor kFeather(0xFF, 0xFF, 0xFF), kFeatherEdge(0x9E, 0x8E, 0x80), kShade(0xEC, 0xE3, 0xD8);
const QColor kComb(0xE5, 0x39, 0x35), kCombDark(0x9B, 0x1C, 0x1C);
const QColor kBeak(0xFF, 0xB3, 0x00), kBeakDark(0xC4, 0x6A, 0x00);

struct HenPose {
    qreal beakOpen;  // degrees between the two halves of the beak
    qreal headTilt;  // degrees, negative throws the head back
    int soundLines;
};

HenPose PoseOf(int frame) {
    switch (frame) {
        case 1: return {0, 0, 0};
        case 2: return {24, -8, 1};
        default: return {48, -16, 3};
    }
}

const QPointF kNeckJoint(160, 62);

QTransform HeadTransform(const HenPose& pose) {
    QTransform head;
    head.translate(kNeckJoint.x(), kNeckJoint.y());
    head.rotate(pose.headTilt);
    return head;
}

void PaintTail(QPainter& painter) {
    for (int feather = 0; feather < 4; ++feather) {
        painter.save();
        painter.translate(66, 84);
        painter.rotate(-78 + feather * 18);
        FillEllipse(painter, QPointF(0, -30), 10, 27, feather % 2 ? kShade : kFeather, kFeatherEdge, 2.2);
        painter.restore();
    }
}

void PaintLegs(QPainter& painter) {
    const QColor leg(0xF5, 0x9E, 0x0B);
    for (qreal x : {96.0, 124.0}) {
        StrokeLine(painter, QPointF(x, 118), QPointF(x, 139), leg, 5);
        for (int toe = -1; toe <= 1; ++toe)
            StrokeLine(painter, QPointF(x, 139), QPointF(x + 9 + toe * 2, 143 + toe * 3), leg, 3.5);
    }
}

// Body, neck and head as one shape, so no seam shows between them.
void PaintFeatheredShape(QPainter& painter, const HenPose& pose) {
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
    FillPath(painter, body, kFeather, kFeatherEdge, 2.4);
    FillPath(painter, placedHead, kFeather, kFeatherEdge, 2.4);
    FillPath(painter, body, kFeather);
    FillPath(painter, placedHead, kFeather);
    painter.save();
    painter.translate(102, 98);
    painter.rotate(-8);
    FillEllipse(painter, QPointF(0, 0), 32, 19, kShade, kFeatherEdge, 2);
    painter.setPen(QPen(kFeatherEdge, 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (int scallop = 0; scallop < 3; ++scallop) {
        QPainterPath line;
        line.moveTo(-14 + scallop * 12, 4);
        line.quadTo(-8 + scallop * 12, 13, -2 + scallop * 12, 4);
        painter.drawPath(line);
    }
    painter.restore();
}

void PaintBeak(QPainter& painter, qreal open) {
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
        FillPath(painter, beak, kBeak, kBeakDark, 1.8);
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

void PaintFace(QPainter& painter, const HenPose& pose) {
    painter.save();
    painter.setTransform(HeadTransform(pose), true);
    for (int bump = 0; bump < 3; ++bump)
        FillEllipse(painter, QPointF(-6 + bump * 10, -30 + (bump == 1 ? -4 : 0)), 7, 9, kComb, kCombDark, 1.8);
    FillEllipse(painter, QPointF(6, -6), 24, 23, kFeather);  // covers the roots of the comb
    PaintBeak(painter, pose.beakOpen);
    FillEllipse(painter, QPointF(26, 16), 5.5, 8.5, kComb, kCombDark, 1.6);
    FillEllipse(painter, QPointF(12, -10), 5, 5.5, palette::Ink());
    FillEllipse(painter, QPointF(10.5, -12), 1.8, 1.8, Qt::white);
    PaintSoundLines(painter, pose.soundLines);
    painter.restore();
}

}  // namespace

void PaintCluckingHen(QPainter& painter, const QSize& size, int frame) {
    painter.fillRect(QRect(QPoint(0, 0), size), palette::Felt());
    const HenPose pose = PoseOf(frame);
    PaintTail(painter);
    PaintLegs(painter);
    PaintFeatheredShape(painter, pose);
    PaintFace(painter, pose);
}

}  // namespace resgen::pictures
