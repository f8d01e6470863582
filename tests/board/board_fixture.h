#pragma once
// A board on a run of its own, with sounds and music off.
#include "board/wMain.h"
#include "support/game_fixture.h"

class BoardTest : public fixtures::GameTest {
protected:
    BoardTest() { soundOn_ = musicOn_ = false; }
};
