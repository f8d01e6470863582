#pragma once
// A board on a run of its own: the shared state as a game leaves it, the application with its
// menu bar, the manual clock, and message boxes caught instead of shown.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/mGlobals.h"
#include "board/wMain.h"
#include "framework/Native.h"
#include "framework/Runtime.h"
#include "framework/Seams.h"
#include "moviekit/Movie.h"

class BoardTest : public testing::Test {
protected:
    static void SetUpTestSuite() { mbs::InitPluginEntrypoints(); }

    void SetUp() override {
        fw::seams::UseManualClock(true);
        fw::seams::SetInstallFolder(std::filesystem::path(MATCHGAME_BUILD_DIR));
        fw::seams::InterceptMsgBox([this](const std::string& message) { messages_.push_back(message); });
        mGlobals::sMode = "numbers";
        mGlobals::sSkill = "hard";
        mGlobals::bSoundOn = false;
        mGlobals::bBackgroundSoundOn = false;
        mGlobals::bRestartMusic = false;
        mGlobals::bMovOpeningIsPlaying = mGlobals::bMovSlowIsPlaying = mGlobals::bMovFastIsPlaying = false;
        mGlobals::bSplashIsOpen = mGlobals::bMainIsOpen = false;
        mGlobals::sTheFont = "Geneva";
        mGlobals::iTheFontSize = 12;
        fw::_RuntimeRegisterAppObject(std::make_unique<App>());
        App::Instance().SetMenuBar(&MenuBar1::Instance());
    }

    void TearDown() override {
        fw::RuntimeEnd({});
        fw::seams::Reset();
    }

    static void Tick(int times = 1) {
        for (int i = 0; i < times; ++i) fw::seams::AdvanceClock(1000);
    }
    std::vector<std::string> messages_;
};

// Chooses a menu item as the user does, through its action.
inline void Choose(const std::string& itemName) { fw::ActionOf(*MenuBar1::Instance()._Lookup(itemName))->trigger(); }

// A resources folder of the test's own: the build's files, but the board tunes of the test's making.
class OwnResources {
public:
    OwnResources() {
        namespace fs = std::filesystem;
        const fs::path install(folder_.path().toStdString());
        resources_ = install / "Resources";
        fs::create_directory(resources_);
        for (const auto& file : fs::directory_iterator(fs::path(MATCHGAME_BUILD_DIR) / "Resources"))
            if (!file.path().filename().string().ends_with("-Converted.mov"))
                fs::create_symlink(file.path(), resources_ / file.path().filename());
        fw::seams::SetInstallFolder(install);
    }
    std::filesystem::path File(const std::string& name) const { return resources_ / name; }

private:
    QTemporaryDir folder_;
    std::filesystem::path resources_;
};
