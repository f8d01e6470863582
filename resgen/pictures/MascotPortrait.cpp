#include "resgen/pictures/Mascot.h"
#include "resgen/pictures/Paint.h"
#include "resgen/pictures/WindowArt.h"

namespace resgen::pictures {

// Zeppik waving on a soft round spot, for the help window.
void PaintMascotPortrait(QPainter& painter, const QSize& size) {
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    FillEllipse(painter, QPointF(size.width() / 2.0, size.height() - 14.0), 52, 10, QColor(0xE3, 0xF2, 0xFD));
    DrawZeppik(painter, QRectF(6, 8, size.width() - 12.0, size.height() - 14.0));
}

}  // namespace resgen::pictures
