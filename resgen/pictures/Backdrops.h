#pragma once
// The two window backdrops, 1000 x 700.
#include <QPainter>
#include <QRect>
#include <QRectF>

namespace resgen::pictures {

inline constexpr QRectF kBackdropArea(0, 0, 1000, 700);

// Where the board's controls lie, in window pixels.
namespace board {
inline constexpr QRect kScoreLabel(43, 116, 144, 74);
inline constexpr QRect kGuessesLabel(798, 337, 190, 74);
inline constexpr QRect kTimerArt(784, 439, 190, 243);
inline constexpr QRect kClockLabel(788, 534, 190, 74);
inline constexpr QRect kCardGrid(QPoint(213, 87), QPoint(777, 648));
}  // namespace board

// Where the title screen's controls and labels lie.
namespace title {
inline constexpr QRect kControls(QPoint(324, 166), QPoint(843, 249));
}  // namespace title

void PaintTitleBackdrop(QPainter& painter);
void PaintBoardBackdrop(QPainter& painter);

}  // namespace resgen::pictures
