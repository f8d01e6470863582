// The application icon: two fanned cards with Zeppik peeking over them, on a rounded square whose
// corners stay as the ground was (white in the BMP, transparent in the installed PNGs). Drawn in
// 128-pixel units and scaled to the size asked for.
#include "resgen/pictures/CardSets.h"
#include "resgen/pictures/Mascot.h"
#include "resgen/pictures/Paint.h"
#include "resgen/pictures/Palette.h"
#include "resgen/pictures/WindowArt.h"

namespace resgen::pictures {

void PaintAppIcon(QPainter& painter, const QSize& size) {
    constexpr qreal kDesignSize = 128;
    painter.scale(size.width() / kDesignSize, size.height() / kDesignSize);
    const QRectF area(0, 0, kDesignSize, kDesignSize);
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor(0x4F, 0xB3, 0xF0));
    sky.setColorAt(1, QColor(0x1E, 0x7B, 0xE0));
    FillRoundedRect(painter, area.adjusted(2, 2, -2, -2), 26, QColor());
    painter.save();
    painter.setPen(QPen(QColor(0x0D, 0x47, 0xA1), 3));
    painter.setBrush(sky);
    painter.drawRoundedRect(area.adjusted(3, 3, -3, -3), 26, 26);
    painter.restore();
    for (const auto& [set, angle, x] : {std::tuple{CardSet::Alphabet, -16.0, 40.0}, {CardSet::Animals, 14.0, 88.0}}) {
        painter.save();
        painter.translate(x, 86);
        painter.rotate(angle);
        FillRoundedRect(painter, QRectF(-27, -27, 58, 58), 9, QColor(0, 0, 0, 60));
        PaintCardBack(painter, QRectF(-29, -29, 58, 58), set);
        painter.restore();
    }
    DrawZeppik(painter, QRectF(39, 5, 50, 62));
}

}  // namespace resgen::pictures
