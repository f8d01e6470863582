#pragma once
// The two window backdrops, 1000 x 700.
#include <QPainter>
#include <QRect>
#include <QRectF>

#include "board/BoardLayout.h"

namespace resgen::pictures {

inline constexpr QRectF kBackdropArea(0, 0, 1000, 700);

// Where the board's controls lie, in window pixels.
namespace board {
constexpr QRect ToQRect(board_layout::Rect place) { return {place.left, place.top, place.width, place.height}; }
inline constexpr QRect kScoreLabel = ToQRect(board_layout::kScoreLabel);
inline constexpr QRect kGuessesLabel = ToQRect(board_layout::kGuessLabel);
inline constexpr QRect kTimerArt = ToQRect(board_layout::kClockArt);
inline constexpr QRect kClockLabel = ToQRect(board_layout::kClockLabel);
inline constexpr QRect kCardGrid(QPoint(board_layout::kColumnLeft.front(), board_layout::kRowTop.front()),
                                 QPoint(board_layout::kColumnLeft.back() + board_layout::kCardSize - 1,
                                        board_layout::kRowTop.back() + board_layout::kCardSize - 1));
}  // namespace board

// Where the title screen's controls and labels lie.
namespace title {
inline constexpr QRect kControls(QPoint(324, 166), QPoint(843, 249));
}  // namespace title

void PaintTitleBackdrop(QPainter& painter);
void PaintBoardBackdrop(QPainter& painter);

}  // namespace resgen::pictures
