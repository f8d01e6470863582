#pragma once
// A framework test on a run of its own: the manual clock from the start, and at the end every window
// closed and released, the run forgotten, the quit request's own event run and the seams reset.
#include <gtest/gtest.h>

#include "framework/run/Runtime.h"
#include "framework/run/Seams.h"
#include "support/ui.h"

class FrameworkTest : public testing::Test {
protected:
    void SetUp() override { fw::seams::UseManualClock(true); }
    void TearDown() override {
        fw::RuntimeEnd({});
        ui::ProcessEvents();
        fw::seams::Reset();
    }
};
