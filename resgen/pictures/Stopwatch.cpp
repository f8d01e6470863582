// The game clock: a stopwatch whose middle is a plain dark display for the clock label.
#include "resgen/pictures/Stopwatch.h"
#include "resgen/pictures/Backdrops.h"
#include "resgen/pictures/Paint.h"
#include "resgen/pictures/Palette.h"

#include <QtMath>

namespace resgen::pictures {

namespace {

const QColor kCase(0xE5, 0x39, 0x35), kCaseDark(0x8E, 0x1B, 0x18);

void PaintCrown(QPainter& painter, const QPointF& centre) {
    FillRoundedRect(painter, QRectF(centre.x() - 9, 22, 18, 30), 4, QColor(0xB0, 0xBE, 0xC5), QColor(0x54, 0x6E, 0x7A),
                    2);
    FillRoundedRect(painter, QRectF(centre.x() - 22, 6, 44, 20), 8, kCase, kCaseDark, 3);
    for (int side : {-1, 1}) {
        painter.save();
        painter.translate(centre.x(), centre.y());
        painter.rotate(side * 45);
        FillRoundedRect(painter, QRectF(-8, -104, 16, 18), 4, kCase, kCaseDark, 2.5);
        painter.restore();
    }
}

void PaintDial(QPainter& painter, const QPointF& centre, qreal radius) {
    FillEllipse(painter, centre, radius + 10, radius + 10, kCase, kCaseDark, 3);
    FillEllipse(painter, centre, radius, radius, Qt::white, QColor(0xCF, 0xD8, 0xDC), 2);
    for (int tick = 0; tick < 12; ++tick) {
        const qreal angle = tick * M_PI / 6;
        const QPointF direction(qSin(angle), -qCos(angle));
        StrokeLine(painter, centre + direction * (radius - 14), centre + direction * (radius - 5),
                   tick % 3 == 0 ? palette::Ink() : QColor(0x90, 0xA4, 0xAE), tick % 3 == 0 ? 5 : 3);
    }
}

}  // namespace

void PaintStopwatch(QPainter& painter, const QSize& size) {
    // the board shows through around the watch, so the picture blends into its place on the board
    painter.save();
    painter.translate(-board::kTimerArt.topLeft());
    PaintBoardBackdrop(painter);
    painter.restore();
    const QPointF centre(size.width() / 2.0, 142);
    PaintCrown(painter, centre);
    PaintDial(painter, centre, 80);
    const QRectF display = QRectF(board::kClockLabel.translated(-board::kTimerArt.topLeft()))
                               .intersected(QRectF(0, 0, size.width(), size.height()));
    // a band across the whole watch: the label reaches the picture's right edge, so the band has no side edges
    const QRectF band(-10, display.top() - 6, size.width() + 20, display.height() + 12);
    FillRoundedRect(painter, band, 0, palette::NightPanel(), palette::Gold(), 3);
}

}  // namespace resgen::pictures
