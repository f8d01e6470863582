// The wooden "Play Again!" sign that rises onto the felt when a game is won.
#include "resgen/pictures/BoardArt.h"
#include "resgen/pictures/Lettering.h"
#include "resgen/pictures/Paint.h"
#include "resgen/pictures/Palette.h"

namespace resgen::pictures {

void PaintPlayAgainSign(QPainter& painter, const QSize& size) {
    painter.fillRect(QRect(QPoint(0, 0), size), palette::Felt());
    const QRectF board = QRectF(0, 0, size.width(), size.height()).adjusted(5, 5, -5, -5);
    const QColor wood(0xD8, 0x9A, 0x56), woodDark(0x7A, 0x4A, 0x1E), plank(0xC4, 0x84, 0x40);
    FillRoundedRect(painter, board.translated(0, 3), 20, QColor(0x10, 0x30, 0x2B));
    FillRoundedRect(painter, board, 20, wood, woodDark, 4);
    painter.save();
    painter.setClipRect(board.adjusted(4, 4, -4, -4));
    for (qreal y : {board.top() + board.height() / 3, board.top() + 2 * board.height() / 3})
        StrokeLine(painter, QPointF(board.left(), y), QPointF(board.right(), y), plank, 2.5);
    painter.restore();
    for (const QPointF& nail : {board.topLeft() + QPointF(16, 16), board.topRight() + QPointF(-16, 16),
                                board.bottomLeft() + QPointF(16, -16), board.bottomRight() + QPointF(-16, -16)})
        FillEllipse(painter, nail, 4.5, 4.5, QColor(0xB0, 0xBE, 0xC5), QColor(0x45, 0x5A, 0x64), 1.5);
    DrawLettering(painter, board.center() + QPointF(0, 2), QStringLiteral("Play Again!"),
                  {62, board.width() - 60, 5, 2, 2});
}

}  // namespace resgen::pictures
