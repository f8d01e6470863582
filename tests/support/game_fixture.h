#pragma once
// The game on a run of a test's own. RunTest: the manual clock and message boxes caught instead of
// shown; the test starts the run. GameTest: besides, the shared state as the start-up leaves it
// and the application with its menu bar, on the build's resources or a folder of the test's own.
// For the game's test programs only: it needs the game library.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/MusicKey.h"
#include "app/Settings.h"
#include "app/mGlobals.h"
#include "framework/run/Runtime.h"
#include "framework/run/Seams.h"
#include "framework/ui/Native.h"
#include "moviekit/Movie.h"
#include "support/child_process.h"
#include "support/media_fixtures.h"
#include "support/own_resources.h"

namespace fixtures {

class RunTest : public testing::Test {
protected:
    explicit RunTest(fw::FinaliserRoutine finalise = {}) : finalise_(std::move(finalise)) {}

    void SetUp() override {
        fw::seams::UseManualClock(true);
        fw::seams::InterceptMsgBox([this](const std::string& message) { messages_.push_back(message); });
    }

    void TearDown() override {
        fw::RuntimeEnd(finalise_);
        fw::seams::Reset();
        EXPECT_TRUE(messages_.empty()) << "an unexpected message: " << messages_.front();
    }

    // Seconds on the manual clock, as the game's one-second timers count them.
    static void Tick(int times = 1) {
        for (int i = 0; i < times; ++i) fw::seams::AdvanceClock(1000);
    }

    // The messages shown since the last take: the test accounts for them, so that the end of the
    // test does not find them unexpected.
    std::vector<std::string> TakeMessages() { return std::exchange(messages_, {}); }

    std::vector<std::string> messages_;

private:
    fw::FinaliserRoutine finalise_;
};

class GameTest : public RunTest {
protected:
    // As the start-up does, before any window loads a movie.
    static void SetUpTestSuite() { mbs::InitPluginEntrypoints(); }

    void SetUp() override {
        RunTest::SetUp();
        if (ownResources_)
            resources_.emplace(*ownResources_);
        else
            fw::seams::SetInstallFolder(std::filesystem::path(MATCHGAME_BUILD_DIR));
        mGlobals::sMode = "numbers";
        mGlobals::sSkill = "hard";
        mGlobals::bSoundOn = soundOn_;
        mGlobals::bBackgroundSoundOn = musicOn_;
        mGlobals::bRestartMusic = false;
        mGlobals::bMovOpeningIsPlaying = mGlobals::bMovSlowIsPlaying = mGlobals::bMovFastIsPlaying = false;
        mGlobals::bSplashIsOpen = mGlobals::bMainIsOpen = false;
        mGlobals::bAboutIsOpen = mGlobals::bHelpIsOpen = mGlobals::bPreferencesIsOpen = false;
        mGlobals::sTheFont = "Geneva";
        mGlobals::iTheFontSize = 12;
        fw::_RuntimeRegisterAppObject(MakeApp());
        App::Instance().SetMenuBar(&MenuBar1::Instance());
    }

    void TearDown() override {
        RunTest::TearDown();
        resources_.reset();
    }

    virtual std::unique_ptr<App> MakeApp() const { return std::make_unique<App>(); }

    // For a test that must see the chime playing, however loaded the machine is: in the parent,
    // runs the test again in a fresh process and answers false; in that child, answers true with a
    // chime far longer than any test step in place of the game's (as long as a sound may be), which
    // the test stops once it has seen it. The chime's accessor keeps the sound it loaded first for
    // the whole run.
    bool WithLongChime() {
        if (!InFreshProcess()) return false;
        if (!resources_) resources_.emplace(OwnResources::Start::BuildFilesButTunes);
        resources_->Write("sndRegSuccess.wav", std::nullopt);
        WriteWav(resources_->File("sndRegSuccess.wav"), SineTone(10000, 22050, 1));
        return true;
    }

    // Set by a suite's constructor; SetUp reads them.
    bool soundOn_ = true;
    bool musicOn_ = true;
    std::optional<OwnResources::Start> ownResources_;

    // Made in SetUp when ownResources_ asks for it.
    std::optional<OwnResources> resources_;
};

// A tune file as the game keeps it: a movie of tones, scrambled with the music key.
inline std::string ScrambledMovie(const std::vector<Track>& tracks) {
    return mbs::StringXORMBS(MakeMovie(tracks), settings::kMusicKey);
}
inline std::string ScrambledTune(int durationMs) { return ScrambledMovie({{Codec::Pcm, durationMs}}); }

}  // namespace fixtures

// Chooses a menu item as the user does, through its action.
inline void Choose(const std::string& itemName) { fw::ActionOf(*MenuBar1::Instance()._Lookup(itemName))->trigger(); }
