// Animals that the emoji font does not show as such: a dragonfly, a striped chipmunk and a green
// grasshopper.
#include "resgen/pictures/HandDrawn.h"
#include "resgen/pictures/Paint.h"

namespace resgen::pictures {

namespace {

// One long, narrow wing from its root at the origin out along +x, with a vein and the dark spot
// near the tip that dragonflies have.
void Wing(QPainter& painter, const QPointF& root, qreal angle, qreal length, qreal width) {
    painter.save();
    painter.translate(root);
    painter.rotate(angle);
    QPainterPath wing;
    wing.moveTo(0, -1);
    wing.cubicTo(length * 0.3, -width, length * 0.85, -width * 0.9, length, -width * 0.2);
    wing.cubicTo(length * 1.02, width * 0.3, length * 0.8, width * 0.6, length * 0.35, width * 0.45);
    wing.quadTo(length * 0.1, width * 0.35, 0, 1);
    wing.closeSubpath();
    FillPath(painter, wing, QColor(0xCF, 0xEC, 0xFB), QColor(0x1E, 0x6F, 0xB8), 1.6);
    StrokeLine(painter, QPointF(2, 0), QPointF(length * 0.9, -width * 0.25), QColor(0x7C, 0xB8, 0xE6), 1.1);
    FillEllipse(painter, QPointF(length * 0.86, -width * 0.35), 3.2, 1.8, QColor(0x1E, 0x4E, 0x8C));
    painter.restore();
}

struct Oval {
    QPointF centre;
    qreal rx, ry;
};

// One outline round two overlapping ovals, so no seam shows where they meet.
QPainterPath TwoOvals(const Oval& a, const Oval& b) {
    QPainterPath both;
    both.setFillRule(Qt::WindingFill);
    both.addEllipse(a.centre, a.rx, a.ry);
    both.addEllipse(b.centre, b.rx, b.ry);
    return both.simplified();
}

}  // namespace

// Seen from above: four long wings held straight out, two on each side, and a long thin tail.
void DrawDragonfly(QPainter& painter) {
    const QColor body(0x1E, 0x88, 0xE5), bodyDark(0x0D, 0x47, 0xA1);
    for (int side : {-1, 1}) {
        painter.save();
        painter.translate(50, 0);
        painter.scale(side, 1);
        Wing(painter, QPointF(2, 30), -10, 46, 9);
        Wing(painter, QPointF(2, 37), 12, 42, 9);
        painter.restore();
    }
    QPainterPath tail;
    tail.moveTo(46, 40);
    tail.lineTo(54, 40);
    tail.lineTo(52.2, 92);
    tail.quadTo(50, 97, 47.8, 92);
    tail.closeSubpath();
    FillPath(painter, tail, body, bodyDark, 1.6);
    for (int ring = 0; ring < 7; ++ring) {
        const qreal y = 47 + ring * 6.5;
        const qreal half = 3.6 - ring * 0.25;
        StrokeLine(painter, QPointF(50 - half, y), QPointF(50 + half, y), bodyDark, 1.2);
    }
    FillEllipse(painter, QPointF(50, 33), 6.5, 9, body, bodyDark, 1.6);
    FillEllipse(painter, QPointF(50, 22), 6, 4.5, body, bodyDark, 1.4);
    for (int side : {-1, 1}) {
        FillEllipse(painter, QPointF(50 + side * 6, 16), 6, 6, QColor(0x43, 0xA0, 0x47), QColor(0x1B, 0x5E, 0x20), 1.4);
        FillEllipse(painter, QPointF(50 + side * 6 - 1.5, 14.5), 1.8, 1.8, Qt::white);
    }
}

// On all fours and seen from the side, so the dark and white stripes run the length of its back
// and across its face; its tail is thin, not a squirrel's bushy plume.
void DrawChipmunk(QPainter& painter) {
    const QColor fur(0xD8, 0x84, 0x3C), furDark(0x6D, 0x3A, 0x12), cream(0xFF, 0xEB, 0xCC);
    const QColor stripe(0x3E, 0x1F, 0x0A), ink(0x26, 0x1A, 0x12);
    QPainterPath tail;
    tail.moveTo(80, 56);
    tail.cubicTo(92, 48, 96, 30, 88, 16);
    tail.cubicTo(86, 12, 80, 14, 83, 19);
    tail.cubicTo(88, 30, 86, 44, 76, 52);
    tail.closeSubpath();
    FillPath(painter, tail, QColor(0xA8, 0x5F, 0x24), furDark, 1.8);
    for (const QPointF& foot : {QPointF(36, 82), QPointF(46, 83), QPointF(70, 82), QPointF(82, 81)})
        FillEllipse(painter, foot, 6, 4, fur, furDark, 1.8);
    const QPainterPath body = TwoOvals({QPointF(56, 62), 28, 18}, {QPointF(74, 66), 14, 13});
    FillPath(painter, body, fur, furDark, 2);
    painter.save();
    painter.setClipPath(body);
    FillEllipse(painter, QPointF(54, 80), 26, 9, cream);
    // dark, white, dark: the stripes follow the curve of the back
    const QColor bands[] = {stripe, Qt::white, stripe};
    for (int band = 0; band < 3; ++band) {
        const qreal inset = 4 + band * 4.5;
        StrokeArc(painter, QRectF(28 + inset, 44 + inset, 56 - inset * 2, 36 - inset * 2), 25, 130, bands[band],
                  band == 1 ? 3 : 3.6);
    }
    painter.restore();
    // head, ear and puffed cheek
    FillEllipse(painter, QPointF(34, 40), 5.5, 6, fur, furDark, 1.8);
    FillEllipse(painter, QPointF(34, 40), 3, 3.4, QColor(0xF2, 0xA8, 0x8C));
    const QPainterPath head = TwoOvals({QPointF(28, 54), 16, 14}, {QPointF(15, 58), 9, 7.5});
    FillPath(painter, head, fur, furDark, 2);
    FillEllipse(painter, QPointF(26, 62), 10, 6.5, cream);
    painter.save();
    painter.setClipPath(head);
    StrokeLine(painter, QPointF(16, 50), QPointF(38, 45), Qt::white, 2.6);
    StrokeLine(painter, QPointF(17, 54.5), QPointF(42, 49.5), stripe, 2.8);
    StrokeLine(painter, QPointF(18, 58.5), QPointF(40, 54.5), Qt::white, 2.4);
    painter.restore();
    FillEllipse(painter, QPointF(24, 53), 3.4, 3.8, ink);
    FillEllipse(painter, QPointF(23, 51.6), 1.2, 1.2, Qt::white);
    FillEllipse(painter, QPointF(7, 57.5), 2.6, 2.2, ink);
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
    StrokePath(painter, feelers, dark, 2);
    FillEllipse(painter, QPointF(19, 49), 5, 5.5, QColor(0x26, 0x32, 0x38));
    FillEllipse(painter, QPointF(17.5, 47.5), 1.8, 1.8, Qt::white);
    QPainterPath smile;
    smile.moveTo(13, 58);
    smile.quadTo(17, 62, 21, 59);
    StrokePath(painter, smile, dark, 1.6);
}

}  // namespace resgen::pictures
