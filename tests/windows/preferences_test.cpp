// The preferences window and file: the boxes mirror the switches, a change acts at once, the music
// switch stops what plays without building a window, and the file carries the switches to the
// next start.
#include <sys/stat.h>

#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/wMain.h"
#include "framework/run/Warning.h"
#include "support/environment.h"
#include "support/game_fixture.h"
#include "support/ui.h"
#include "title/wSplash.h"
#include "windows/PreferencesFile.h"
#include "windows/wPreferences.h"

namespace {

namespace fs = std::filesystem;

// The application, with its reading of the preferences file within a test's reach.
class ReadingApp : public App {
public:
    using App::mReadPreferences;
};

// The two switches, music first, compared memberwise by the defaulted equality so that EXPECT_EQ
// can check a whole pair at once.
struct Switches {
    bool music;
    bool sounds;
    bool operator==(const Switches&) const = default;
};

// All four combinations of the two switches; every looping test runs once per entry.
const std::vector<Switches> kAllSwitches{{true, true}, {false, true}, {true, false}, {false, false}};

// Names a combination for SCOPED_TRACE so a failing round says which one it was, e.g. {false,
// true} gives "music off, sounds on".
std::string Describe(const Switches& s) {
    return std::string("music ") + (s.music ? "on" : "off") + ", sounds " + (s.sounds ? "on" : "off");
}

// The exact bytes a write must leave on disk: two LF-ended lines, music before sound. For example,
// {true, false} gives "backgroundmusic:on\nsound:off\n". The tests compare whole files, so an
// extra byte, a CR or a swapped order fails.
std::string FileText(const Switches& s) {
    return std::string(s.music ? "backgroundmusic:on\n" : "backgroundmusic:off\n") +
           (s.sounds ? "sound:on\n" : "sound:off\n");
}

class PreferencesTest : public fixtures::GameTest {
protected:
    // Points the preferences folder at the test's temporary folder before the menu handlers are
    // installed, since the tests reach the window and Quit through those menu items.
    void SetUp() override {
        fixtures::GameTest::SetUp();
        fw::seams::SetPreferencesFolder(SettingsFolder());
        _ApplicationAddMenuHandlers();
    }

    // Builds a ReadingApp so that ReadBack's static_cast of App::Instance() to ReadingApp is valid
    // and can reach mReadPreferences.
    std::unique_ptr<App> MakeApp() const override { return std::make_unique<ReadingApp>(); }

    // Missing until the first write makes it.
    fs::path SettingsFolder() const { return fs::path(temp_.path().toStdString()) / "config"; }
    // The file is named by settings::kPreferencesIdentifier inside the settings folder.
    fs::path PreferencesFile() const { return SettingsFolder() / settings::kPreferencesIdentifier; }

    // Gives nullopt when the file cannot be opened, so a missing file never equals the expected
    // text. It reads in binary, so CR bytes stay visible.
    std::optional<std::string> FileBytes() const {
        std::ifstream in(PreferencesFile(), std::ios::binary);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Makes the parent folders first, then writes the bytes as given in binary mode, replacing any
    // earlier content.
    static void PutFile(const fs::path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Sets both globals directly, with no window involved.
    static void SetSwitches(const Switches& s) {
        mGlobals::bBackgroundSoundOn = s.music;
        mGlobals::bSoundOn = s.sounds;
    }
    static Switches CurrentSwitches() { return {mGlobals::bBackgroundSoundOn, mGlobals::bSoundOn}; }
    // Clears both switches before reading, so a switch that comes back on can only have been set
    // by the file.
    static Switches ReadBack() {
        SetSwitches({false, false});
        static_cast<ReadingApp&>(App::Instance()).mReadPreferences();
        return CurrentSwitches();
    }
    // Opens the window the way a user does, through the menu item, and assumes the command left a
    // window for Find to return.
    static wPreferences& OpenPreferences() {
        Choose("HelpPreferences");
        return *wPreferences::Find();
    }
    // Reads the two check boxes in the same order as Switches.
    static Switches Boxes(wPreferences& window) {
        return {window.cbBackgroundMusic().Value(), window.cbSounds().Value()};
    }

    // The temporary folder lives as long as the fixture, so each test starts without a settings
    // folder.
    QTemporaryDir temp_;
};

using PreferencesFileTest = PreferencesTest;

// Three checks per combination: a write into a fresh folder, a write over a longer old file, then
// a read of the same values with CRLF endings.
TEST_F(PreferencesFileTest, TheTwoLinesCarryEachCombinationToTheNextStart) {
    for (const Switches& s : kAllSwitches) {
        SCOPED_TRACE(Describe(s));
        // Removing the folder makes the write create it.
        fs::remove_all(SettingsFolder());
        WritePreferencesFile(s.music, s.sounds);
        EXPECT_EQ(FileBytes(), FileText(s)) << "written into a settings folder made for it";

        // The old file is longer than any new one, so a write that did not truncate would leave
        // its tail behind.
        PutFile(PreferencesFile(), "backgroundmusic:off\r\nsound:off\r\nan older, longer file\r\n");
        WritePreferencesFile(s.music, s.sounds);
        EXPECT_EQ(FileBytes(), FileText(s)) << "nothing of the old file is left";
        EXPECT_EQ(ReadBack(), s);

        std::string crlf;
        // Turns each LF into CRLF, e.g. "sound:on\n" becomes "sound:on\r\n".
        for (char c : FileText(s)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        PutFile(PreferencesFile(), crlf);
        EXPECT_EQ(ReadBack(), s) << "CRLF line endings";
    }
}

// What stands at the settings folder's and the file's places, contents included.
std::string Describe(const fs::path& path) {
    // The link check comes first because the other filesystem checks follow links; a link is
    // described by its target instead.
    if (fs::is_symlink(path)) return "link to " + fs::read_symlink(path).string();
    if (!fs::exists(path)) return "nothing";
    // A folder or a FIFO is described by the numeric value of its file_type.
    if (!fs::is_regular_file(path)) return "kind " + std::to_string(static_cast<int>(fs::status(path).type()));
    std::ifstream in(path, std::ios::binary);
    return "file: " + std::string(std::istreambuf_iterator<char>(in), {});
}

// One obstacle to a write: a name for the trace, the setup that blocks the write, and a piece of
// text the single error line must contain.
struct BlockedWrite {
    const char* name;
    std::function<void(const fs::path& settingsFolder, fixtures::Environment& environment)> block;
    const char* says;
};

TEST_F(PreferencesFileTest, AWriteWithNowhereToGoLeavesWhatIsThereAndTheWindowCloses) {
    const fs::path file = PreferencesFile();
    const std::vector<BlockedWrite> cases{
        {"a file where the settings folder should be",
         [](const fs::path& folder, fixtures::Environment&) {
             // Puts an ordinary file at the path where the folder must be made.
             PutFile(folder, FileText({true, true}));
         },
         "the folder could not be made"},
        {"a folder where the file should be",
         [&](const fs::path&, fixtures::Environment&) { fs::create_directories(file); }, "is a folder, not a file"},
        {"a FIFO where the file should be",
         [&](const fs::path& folder, fixtures::Environment&) {
             fs::create_directories(folder);
             // A named pipe with owner-only permissions stands where the file should be.
             mkfifo(file.c_str(), 0600);
         },
         "is a FIFO, not a regular file"},
        {"no settings folder and no home",
         [](const fs::path&, fixtures::Environment& environment) {
             // With the folder seam cleared and both variables unset, there is no folder to write
             // into.
             fw::seams::SetPreferencesFolder(std::nullopt);
             environment.Set("XDG_CONFIG_HOME", std::nullopt);
             environment.Set("HOME", std::nullopt);
         },
         "(neither XDG_CONFIG_HOME nor HOME names one); the preferences are kept for this run only"},
        {"a home folder that is missing",
         [](const fs::path& folder, fixtures::Environment& environment) {
             fw::seams::SetPreferencesFolder(std::nullopt);
             environment.Set("XDG_CONFIG_HOME", std::nullopt);
             // HOME names a folder under the settings folder that is never created.
             environment.Set("HOME", (folder / "home").string());
         },
         "home, which is missing); the preferences are kept for this run only"},
    };
    for (const BlockedWrite& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(SettingsFolder());
        // A fresh Environment for each case, handed to the case's setup.
        fixtures::Environment environment;
        c.block(SettingsFolder(), environment);
        // Records what stands at both places before any write, so that the failed writes can be
        // shown to change nothing.
        const std::string before = Describe(SettingsFolder()) + " / " + Describe(file);
        SetSwitches({true, true});

        // Two rounds, each with a change and a close: the first clicks sounds, the second music.
        // Both writes fail, but only the first may report.
        for (int time = 0; time < 2; ++time) {
            wPreferences& window = OpenPreferences();
            ui::Click(time == 0 ? window.cbSounds() : window.cbBackgroundMusic());
            // Only stderr from Close is captured, because closing is where a changed window
            // writes.
            testing::internal::CaptureStderr();
            window.Close();
            const std::string errors = testing::internal::GetCapturedStderr();
            if (time == 0) {
                // Exactly one line, starting with "matchgame: " and containing this case's text.
                EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
                EXPECT_EQ(errors.rfind("matchgame: ", 0), 0u) << errors;
                EXPECT_NE(errors.find(c.says), std::string::npos) << errors;
            } else {
                EXPECT_EQ(errors, "") << "said once";
            }
            EXPECT_EQ(wPreferences::Find(), nullptr);
            EXPECT_FALSE(mGlobals::bPreferencesIsOpen);
        }
        // Both switches end off: sounds was flipped in round one and music in round two, starting
        // from both on.
        EXPECT_EQ(CurrentSwitches(), (Switches{false, false})) << "the changes stay in force";
        EXPECT_EQ(Describe(SettingsFolder()) + " / " + Describe(file), before);
        // Restores the test folder and forgets the warning given, so the next case can report its
        // own failure.
        fw::seams::SetPreferencesFolder(SettingsFolder());
        fw::ForgetWarnings();
    }
}

using PreferencesWindowTest = PreferencesTest;

// In every combination the opening leaves the switches alone and the user's first click acts,
// whichever box it is on.
TEST_F(PreferencesWindowTest, TheBoxesMirrorTheSwitchesAndTheFirstClickActs) {
    // Each combination is tried twice, once with the first click on each box.
    for (const Switches& s : kAllSwitches) {
        for (const bool clickMusic : {true, false}) {
            SCOPED_TRACE(Describe(s) + (clickMusic ? ", first click on music" : ", first click on sounds"));
            fs::remove_all(SettingsFolder());
            SetSwitches(s);
            wPreferences& window = OpenPreferences();
            EXPECT_EQ(Boxes(window), s);
            EXPECT_EQ(CurrentSwitches(), s);
            EXPECT_TRUE(mGlobals::bPreferencesIsOpen);

            ui::Click(clickMusic ? window.cbBackgroundMusic() : window.cbSounds());
            Switches changed = s;
            // A reference to the clicked field of changed. For example, s = {true, false} with a
            // music click expects {false, false}.
            bool& flipped = clickMusic ? changed.music : changed.sounds;
            flipped = !flipped;
            EXPECT_EQ(CurrentSwitches(), changed);
            EXPECT_EQ(Boxes(window), changed);
            window.Close();
            // Closing after a change writes the new values.
            EXPECT_EQ(FileBytes(), FileText(changed));
            EXPECT_FALSE(mGlobals::bPreferencesIsOpen);
        }
    }
}

// A window closed untouched writes nothing. Two clicks on each box restore the values, and that
// round still writes.
TEST_F(PreferencesWindowTest, OnlyAChangeWritesTheFileAndAChangeBackWritesTheOldValues) {
    for (const Switches& s : kAllSwitches) {
        SCOPED_TRACE(Describe(s));
        fs::remove_all(SettingsFolder());
        SetSwitches(s);
        OpenPreferences().Close();
        // The folder was removed at the start of the round, so its absence proves no write was
        // tried.
        EXPECT_FALSE(fs::exists(SettingsFolder())) << "closed without a change";

        wPreferences& window = OpenPreferences();
        // Two clicks on each box bring both switches back to s.
        for (int i = 0; i < 2; ++i) {
            ui::Click(window.cbBackgroundMusic());
            ui::Click(window.cbSounds());
        }
        window.Close();
        EXPECT_EQ(FileBytes(), FileText(s));
        EXPECT_EQ(CurrentSwitches(), s);
    }
}

// The expected file assumes the fixture starts with both switches on, so the one music click
// leaves {false, true}.
TEST_F(PreferencesWindowTest, QuitWithAChangedWindowOpenSavesTheChange) {
    ui::Click(OpenPreferences().cbBackgroundMusic());
    Choose("FileQuit");
    EXPECT_TRUE(fw::QuitRequested());
    EXPECT_EQ(FileBytes(), FileText({false, true}));
}

TEST_F(PreferencesWindowTest, ChoosingPreferencesAgainBringsTheSameWindowToTheFront) {
    // Stands in for the board's own say: without the window's, the item would be enabled.
    App::Instance()._AddMenuHandler("FileNewGame", [] { return true; });
    wMain& board = wMain::Instance();
    board.Show();
    wPreferences& window = OpenPreferences();
    ui::Click(window.cbSounds());
    // Brings the board in front again before choosing the menu item a second time.
    board.Show();
    // The second choice returns the same window and raises it, rather than building another.
    EXPECT_EQ(&OpenPreferences(), &window);
    EXPECT_EQ(fw::FrontWindow(), &window);
    // From both on, the one sounds click left {true, false}.
    EXPECT_EQ(Boxes(window), (Switches{true, false})) << "as the user left them";
    ui::Click(window.cbSounds());
    // A further click turns sound back on.
    EXPECT_TRUE(mGlobals::bSoundOn) << "the count goes on where it was";

    fw::UpdateMenus();
    // With the preferences window in front, New Game stays disabled even though the handler added
    // above enables it.
    EXPECT_FALSE(MenuBar1::Instance()._Lookup("FileNewGame")->Enabled()) << "also with a board behind it";
    EXPECT_EQ(window.Title(), "Preferences");
    EXPECT_EQ(window.Width(), 435);
    EXPECT_EQ(window.Height(), 140);
}

// A tune's name for messages and the global flag that marks it as playing.
struct Tune {
    const char* name;
    bool* playing;
};

// The order matches the movies vector in the next test, so one index picks both a movie and its
// flag.
const std::vector<Tune> kTunes{{"title", &mGlobals::bMovOpeningIsPlaying},
                               {"slow", &mGlobals::bMovSlowIsPlaying},
                               {"fast", &mGlobals::bMovFastIsPlaying}};

// Long enough to sound through the whole test on the real-time dummy driver.
mbs::Movie PlayingMovie() {
    // Built once and shared by every call. Each call opens its own movie from those bytes and
    // starts it.
    static const std::string bytes = fixtures::MakeMovie({{fixtures::Codec::Pcm, 10000}});
    mbs::Movie movie = mbs::OpenMovieFromStringMBS(bytes, "tune.mov", "");
    movie.PlayMBS();
    return movie;
}

// With the title screen and a board open and all three movies sounding, only the tune marked
// playing is stopped.
TEST_F(PreferencesWindowTest, SwitchingMusicOffStopsExactlyTheTuneThatPlays) {
    wSplash& title = wSplash::Instance();
    wMain& board = wMain::Instance();
    const std::vector<mbs::Movie*> movies{&title.movOpening, &board.movSlow, &board.movFast};
    for (std::size_t tune = 0; tune < kTunes.size(); ++tune) {
        SCOPED_TRACE(kTunes[tune].name);
        // All three movies sound each round, but only one flag is set.
        for (mbs::Movie* movie : movies) *movie = PlayingMovie();
        *kTunes[tune].playing = true;
        wPreferences& window = OpenPreferences();

        ui::Click(window.cbBackgroundMusic());
        for (std::size_t other = 0; other < movies.size(); ++other)
            EXPECT_EQ(movies[other]->IsPlaying(), other != tune) << kTunes[other].name;
        EXPECT_FALSE(*kTunes[tune].playing);
        EXPECT_FALSE(mGlobals::bBackgroundSoundOn);
        // Turning music off also withdraws a pending restart request.
        EXPECT_FALSE(mGlobals::bRestartMusic) << "the request is withdrawn";

        ui::Click(window.cbBackgroundMusic());
        EXPECT_TRUE(mGlobals::bBackgroundSoundOn);
        EXPECT_TRUE(mGlobals::bRestartMusic) << "the open window's timer starts its tune again";
        window.Close();
    }
}

// Open flags left standing with no window behind them: the marks go, and nothing is built.
TEST_F(PreferencesWindowTest, TheMusicSwitchBuildsNoWindow) {
    // The open flags are set while no title screen or board exists.
    mGlobals::bSplashIsOpen = mGlobals::bMainIsOpen = true;
    for (const Tune& tune : kTunes) *tune.playing = true;
    wPreferences& window = OpenPreferences();
    ui::Click(window.cbBackgroundMusic());
    for (const Tune& tune : kTunes) EXPECT_FALSE(*tune.playing) << tune.name;
    ui::Click(window.cbBackgroundMusic());
    EXPECT_TRUE(mGlobals::bRestartMusic);
    // Neither window was built by the switch.
    EXPECT_EQ(wSplash::Find(), nullptr);
    EXPECT_EQ(wMain::Find(), nullptr);
}

}  // namespace
