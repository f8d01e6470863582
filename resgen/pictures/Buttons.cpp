#include "resgen/pictures/Buttons.h"

#include "resgen/pictures/Paint.h"
#include "resgen/pictures/Palette.h"

namespace resgen::pictures {

QRectF PaintButtonBase(QPainter& painter, ButtonState state) {
    painter.fillRect(QRect(0, 0, kButtonSide, kButtonSide), palette::NightPanel());
    if (state == ButtonState::Raised) {
        FillRoundedRect(painter, QRectF(5, 6, 53, 53), 9, QColor(0x0A, 0x0F, 0x25));
        return QRectF(3, 3, 53, 53);
    }
    const QColor glow(0xFF, 0xE0, 0x3A);
    FillRoundedRect(painter, QRectF(0.5, 0.5, 59, 59), 12, Mix(palette::NightPanel(), glow, 0.35));
    FillRoundedRect(painter, QRectF(2, 2, 56, 56), 11, glow);
    return QRectF(5.5, 5.5, 49, 49);
}

void PaintChosenShine(QPainter& painter, const QRectF& content) {
    QLinearGradient shine(content.topLeft(), content.bottomLeft());
    shine.setColorAt(0, QColor(255, 255, 255, 110));
    shine.setColorAt(0.45, QColor(255, 255, 255, 0));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawRoundedRect(content, 8, 8);
    painter.restore();
}

}  // namespace resgen::pictures
