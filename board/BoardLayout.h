#pragma once
// Where the board's controls lie, in pixels of its 1000 x 700 content area. The board's design and
// the resource generator both read it, so that the felt of the backdrop lies under the cards and
// the dark plates under the yellow counts.
#include <array>

namespace board_layout {

struct Rect {
    int left, top, width, height;
};

// The 4 x 4 cards: a slot's column gives its Left, its row its Top.
inline constexpr std::array<int, 4> kColumnLeft{213, 360, 507, 654};
inline constexpr std::array<int, 4> kRowTop{87, 233, 379, 525};
inline constexpr int kCardSize = 124;

inline constexpr Rect kScoreLabel{43, 116, 144, 74};
inline constexpr Rect kGuessLabel{798, 337, 190, 74};
inline constexpr Rect kClockArt{784, 439, 190, 243};
inline constexpr Rect kClockLabel{788, 534, 190, 74};  // over the clock art
// Out of sight until the game ends: the sign below the board's lower edge, the chicken right of
// its right edge.
inline constexpr Rect kPlayAgainSign{304, 705, 419, 119};
inline constexpr Rect kChicken{1066, 189, 240, 149};

}  // namespace board_layout
