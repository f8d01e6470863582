// The display's connection breaks, and the toolkit exits from inside its event loop: whatever the
// game shows then, the run has ended first (a changed preferences window saved), nothing of the
// toolkit is left for exit to destroy, and the process ends with code 1 and one line.
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "board/wMain.h"
#include "deal/GameRules.h"
#include "framework/run/RuntimeInternal.h"
#include "support/game_fixture.h"
#include "support/lines.h"
#include "support/ui.h"
#include "title/wSplash.h"
#include "windows/wPreferences.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kCaseVariable = "MATCHGAME_TEST_STATE";
constexpr const char* kFolderVariable = "MATCHGAME_TEST_PREFERENCES";

// What the toolkit does when the connection to the display breaks, its messages routed as the run
// routes them (only now, so that the headless platform's notes on showing windows stay out of it).
[[noreturn]] void BreakTheDisplay() {
    fw::RouteToolkitMessages(_Finalise);
    qWarning("The X11 connection broke (error 1). Did the X11 server die?");
    std::exit(1);
}

void OpenTheBoard() {
    ui::Click(wSplash::Find()->cvBegin());
    ui::WaitUntil([] { return wMain::Find() != nullptr; });
}

void ChangeAPreference() {
    Choose("HelpPreferences");
    ui::Click(wPreferences::Find()->cbBackgroundMusic());
}

struct Case {
    const char* state;
    std::function<void()> reach;
    const char* preferences;  // the file at the end: one line changed by the open window, or as it was
};

constexpr const char* kAsItWas = "backgroundmusic:on\nsound:off\n";
constexpr const char* kChanged = "backgroundmusic:off\nsound:off\n";

const Case kCases[] = {
    {"title", [] {}, kAsItWas},
    {"deal",
     [] {
         // The board's Open lets timers run while it deals, a hard game here: every slot gets a face.
         QTimer::singleShot(0, [] {
             const wMain* board = wMain::Find();
             const auto dealt = [](const std::string& slot) { return !slot.empty() && slot != deal::kEmptySlot; };
             if (!board || std::ranges::all_of(board->sCardFace, dealt)) std::fputs("not during the deal\n", stderr);
             BreakTheDisplay();
         });
         OpenTheBoard();
     },
     kAsItWas},
    {"board", OpenTheBoard, kAsItWas},
    {"a menu shown",
     [] {
         OpenTheBoard();
         fw::MenuOf(*MenuBar1::Instance().Child("FileMenu"))->popup(QPoint(10, 10));
         ui::ProcessEvents();
     },
     kAsItWas},
    {"preferences over the title", ChangeAPreference, kChanged},
    {"preferences over the board",
     [] {
         OpenTheBoard();
         ChangeAPreference();
     },
     kChanged},
};

class LostDisplayTest : public fixtures::RunTest {
protected:
    LostDisplayTest() : fixtures::RunTest(_Finalise) {}
};

TEST_F(LostDisplayTest, TheRunEndsBeforeTheToolkitExitsWhateverIsShown) {
    if (!fixtures::InChildProcess()) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(c.state);
            QTemporaryDir folder;
            const fs::path file = fs::path(folder.path().toStdString()) / settings::kPreferencesIdentifier;
            std::ofstream(file, std::ios::binary) << kAsItWas;
            const fixtures::ChildResult child = fixtures::RerunCurrentTestInChild(
                {{kCaseVariable, c.state}, {kFolderVariable, folder.path().toStdString()}});
            EXPECT_EQ(child.exitCode, 1);
            EXPECT_EQ(fixtures::WithoutSlowMachineLines(child.standardError),
                      "matchgame: display: the connection broke; the windows are closed and the run ends\n")
                << child.standardError;
            std::ifstream in(file, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.preferences);
        }
        return;
    }
    const std::string state = std::getenv(kCaseVariable);
    const Case& c =
        *std::find_if(std::begin(kCases), std::end(kCases), [&](const Case& c) { return c.state == state; });
    fw::seams::SetPreferencesFolder(fs::path(std::getenv(kFolderVariable)));
    fw::RuntimeStart(_Startup);
    c.reach();
    BreakTheDisplay();
}

}  // namespace
