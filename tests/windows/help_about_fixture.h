#pragma once
// The help and About windows, on a resources folder of the test's own that starts empty.
#include "support/child_process.h"
#include "support/game_fixture.h"

class HelpAboutTest : public fixtures::GameTest {
protected:
    HelpAboutTest() { ownResources_ = fixtures::OwnResources::Start::Empty; }
};
