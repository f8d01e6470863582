#pragma once
// A title screen on a fresh run: the shared state as the start-up leaves it, the application with
// its menu bar, the manual clock and the build's resources.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/mGlobals.h"
#include "framework/Runtime.h"
#include "framework/Seams.h"
#include "moviekit/Movie.h"
#include "title/wSplash.h"

class TitleTest : public testing::Test {
protected:
    static void SetUpTestSuite() { mbs::InitPluginEntrypoints(); }

    void SetUp() override {
        fw::seams::UseManualClock(true);
        fw::seams::SetInstallFolder(std::filesystem::path(MATCHGAME_BUILD_DIR));
        fw::seams::InterceptMsgBox([this](const std::string& message) { messages_.push_back(message); });
        mGlobals::sMode = "numbers";
        mGlobals::sSkill = "hard";
        mGlobals::bSoundOn = true;
        mGlobals::bBackgroundSoundOn = true;
        mGlobals::bRestartMusic = false;
        mGlobals::bMovOpeningIsPlaying = false;
        mGlobals::bSplashIsOpen = false;
        mGlobals::bMainIsOpen = false;
        mGlobals::sTheFont = "Geneva";
        mGlobals::iTheFontSize = 12;
        fw::_RuntimeRegisterAppObject(std::make_unique<App>());
        App::Instance().SetMenuBar(&MenuBar1::Instance());
    }

    void TearDown() override {
        fw::RuntimeEnd({});
        fw::seams::Reset();
        EXPECT_TRUE(messages_.empty()) << messages_.front();
    }

    static void Tick() { fw::seams::AdvanceClock(1000); }

    std::vector<std::string> messages_;
};
