#pragma once
// A title screen on a fresh run, with sounds and music on.
#include "support/game_fixture.h"
#include "title/wSplash.h"

using TitleTest = fixtures::GameTest;
