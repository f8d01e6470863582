// Start-up: the order in which the run comes into being, the shared state the first title window
// sees, the switches read from the preferences file, and the system check.
#include <QGuiApplication>
#include <QIcon>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assets/AppIcon.h"
#include "support/game_fixture.h"
#include "support/ui.h"
#include "title/wSplash.h"
#include "windows/wAbout.h"

namespace {

namespace fs = std::filesystem;

// The tests start the run themselves, from the state they set.
class StartupTest : public fixtures::RunTest {
protected:
    StartupTest() : fixtures::RunTest(_Finalise) {}

    // Each test gets its own empty temporary folder for preferences, so a file one test leaves
    // behind never reaches another.
    void SetUp() override {
        fixtures::RunTest::SetUp();
        fw::seams::SetPreferencesFolder(fs::path(preferences_.path().toStdString()));
    }
    // Only builds the path; the file exists only when a test writes it.
    fs::path preferencesFile() const {
        return fs::path(preferences_.path().toStdString()) / settings::kPreferencesIdentifier;
    }

    QTemporaryDir preferences_;
};

TEST_F(StartupTest, TheFirstTitleWindowSeesTheStateTheApplicationSet) {
    // These leftovers must not survive: the expectations below require start-up to overwrite both
    // with numbers and hard.
    mGlobals::sMode = "things";  // what a previous game might have left
    mGlobals::sSkill = "easy";
    fw::RuntimeStart(_Startup);
    wSplash* title = wSplash::Find();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->stMode().Text(), "Mode: Numbers");
    EXPECT_EQ(title->stDifficulty().Text(), "Difficulty: Hard");
    EXPECT_EQ(mGlobals::iScore, 0);
    EXPECT_EQ(mGlobals::sTheFont, "Geneva");
    EXPECT_EQ(mGlobals::iTheFontSize, 12);
    EXPECT_TRUE(mGlobals::bSplashIsOpen);
    // No opening, slow or fast tune may be marked as playing before anything has asked for one.
    EXPECT_FALSE(mGlobals::bMovOpeningIsPlaying || mGlobals::bMovSlowIsPlaying || mGlobals::bMovFastIsPlaying);
    EXPECT_FALSE(fw::QuitRequested());
    EXPECT_TRUE(messages_.empty());
}

// A content of nullopt means no file is written at all, which differs from an empty file.
struct PreferencesCase {
    const char* name;
    std::optional<std::string> content;  // nullopt: no file
    bool music;
    bool sounds;
};

TEST_F(StartupTest, TheSwitchesComeFromThePreferencesFile) {
    // The cases trace the parsing rules. "one line" turns sound off, so a missing second line
    // reads as off, yet a missing file turns both on. "trailing space" turns music off, so a line
    // is on only when it matches exactly. "three lines" keeps sound on, so lines after the second
    // are ignored. "CRLF" still turns music on, so a trailing carriage return is dropped.
    const std::vector<PreferencesCase> cases{
        {"no file", std::nullopt, true, true},
        {"both on", "backgroundmusic:on\nsound:on\n", true, true},
        {"music off", "backgroundmusic:off\nsound:on\n", false, true},
        {"one line", "backgroundmusic:on\n", true, false},
        {"empty file", "", false, false},
        {"trailing blank line", "backgroundmusic:on\nsound:on\n\n", true, true},
        {"trailing space", "backgroundmusic:on \nsound:on\n", false, true},
        {"three lines", "backgroundmusic:off\nsound:on\nsound:off\n", false, true},
        {"CRLF", "backgroundmusic:on\r\nsound:off\r\n", true, false},
    };
    for (const PreferencesCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is removed before every case, so a "no file" case never reads the previous
        // case's content.
        fs::remove(preferencesFile());
        // Writing in binary mode keeps "\r\n" exactly as given.
        if (c.content) std::ofstream(preferencesFile(), std::ios::binary) << *c.content;
        fw::RuntimeStart(_Startup);
        EXPECT_EQ(mGlobals::bBackgroundSoundOn, c.music);
        EXPECT_EQ(mGlobals::bSoundOn, c.sounds);
        EXPECT_EQ(mGlobals::bRestartMusic, c.music) << "the title screen asks for its tune when music is on";
        // Ending each run lets the next RuntimeStart read the file afresh.
        fw::RuntimeEnd(_Finalise);
    }
}

// A folder standing at the file's path gives the same result as no file: both switches on.
TEST_F(StartupTest, AFolderWhereThePreferencesFileShouldBeCountsAsNoFile) {
    fs::create_directories(preferencesFile());
    fw::RuntimeStart(_Startup);
    EXPECT_TRUE(mGlobals::bBackgroundSoundOn);
    EXPECT_TRUE(mGlobals::bSoundOn);
}

struct SystemCheckCase {
    std::optional<int> version;
    bool quits;
};

// 0x1070 passes and 0x106F quits, which puts the boundary exactly at 0x1070. A failed query
// (nullopt) passes rather than blocking the game.
TEST_F(StartupTest, TheSystemCheckPassesFromVersion0x1070AndWhenTheQueryFails) {
    for (const SystemCheckCase& c :
         {SystemCheckCase{0x1070, false}, SystemCheckCase{0x106F, true}, SystemCheckCase{std::nullopt, false}}) {
        SCOPED_TRACE(c.version ? *c.version : -1);
        // messages_ collects across loop iterations, so it is cleared to count only this case's
        // message.
        messages_.clear();
        fw::seams::SetSystemVersion(c.version);
        fw::RuntimeStart(_Startup);
        EXPECT_EQ(fw::QuitRequested(), c.quits);
        ASSERT_EQ(messages_.size(), c.quits ? 1u : 0u);
        if (c.quits) {
            // A failed check quits with exit code 0 and exactly one message.
            EXPECT_EQ(fw::RequestedExitCode(), 0);
            EXPECT_EQ(messages_[0],
                      "This program requires Mac OS X 10.7 or higher.\nVersions of this program for other and older "
                      "operating systems may be found on the product web site at " +
                          std::string(settings::kProductWebPage));
            // The shared state and the font are still set before the run ends.
            EXPECT_EQ(mGlobals::sMode, "numbers");
            EXPECT_EQ(mGlobals::sTheFont, "Geneva");
        }
        fw::RuntimeEnd(_Finalise);
    }
}

// App::Instance returns the same object every time, and the title window shares that object's menu
// bar rather than owning one.
TEST_F(StartupTest, TheApplicationObjectAndItsMenuBarLastTheRun) {
    fw::RuntimeStart(_Startup);
    App& app = App::Instance();
    EXPECT_EQ(&App::Instance(), &app);
    EXPECT_EQ(wSplash::Find()->GetMenuBar(), app.GetMenuBar());
    EXPECT_FALSE(app._HelpPreferences_Action());
}

// The title screen has no title: the desktop names it, and every window, by the game's name.
TEST_F(StartupTest, TheDesktopShowsTheGamesNameAndEveryWindowTheGamesIcon) {
    fw::RuntimeStart(_Startup);
    EXPECT_EQ(QGuiApplication::applicationDisplayName().toStdString(), "Zeppik's Dovoda Riverede Davi");
    EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), "matchgame");
    // Compared as sets of widths, so order and duplicates in kAppIconSizes do not matter, but
    // every size must appear on each window.
    const std::set<int> themeSizes(assets::kAppIconSizes.begin(), assets::kAppIconSizes.end());
    App::Instance()._HelpAboutZKDovodaRiveredeDavi_Action();
    const std::vector<fw::Window*> windows{wSplash::Find(), wAbout::Find()};
    for (const fw::Window* window : windows) {
        std::set<int> sizes;
        for (const QSize& size : ui::FrameOf(*window)->windowIcon().availableSizes()) sizes.insert(size.width());
        EXPECT_EQ(sizes, themeSizes) << window->Title();
    }
}

}  // namespace
