// A whole run with an empty resources folder: the game plays on without pictures, sounds or tunes,
// and says once for each file that it is missing.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/mGlobals.h"
#include "board/wMain.h"
#include "framework/run/Seams.h"
#include "support/child_process.h"
#include "support/game_fixture.h"
#include "support/ui.h"
#include "title/wSplash.h"

namespace {

class MissingResourcesTest : public fixtures::RunTest {
protected:
    MissingResourcesTest() : RunTest(_Finalise) {}
};

void PlayPerfectGame(wMain& board) {
    std::map<std::string, std::vector<int>> pairs;
    for (int slot = 0; slot < 16; ++slot)
        if (board.sCardFace[slot] != "<null/>") pairs[board.sCardFace[slot]].push_back(slot);
    for (const auto& [face, cards] : pairs) {
        ui::Click(board.cvCard(cards[0]));
        ui::Click(board.cvCard(cards[1]));
        fw::seams::AdvanceClock(1500);
    }
}

TEST_F(MissingResourcesTest, AWholeGameRunsAndEachMissingFileIsReportedOnce) {
    if (!fixtures::InFreshProcess()) return;
    QTemporaryDir install, preferences;
    ASSERT_TRUE(QDir(install.path()).mkdir("Resources"));
    fw::seams::SetInstallFolder(std::filesystem::path(install.path().toStdString()));
    fw::seams::SetPreferencesFolder(std::filesystem::path(preferences.path().toStdString()));

    testing::internal::CaptureStderr();
    fw::RuntimeStart(_Startup);
    wSplash& title = *wSplash::Find();
    ui::Click(title.cvMode(2));
    ui::Click(title.cvSkillLevel(1));
    Tick(2);  // the title tune is asked for, and missed, at every tick
    ui::Click(title.cvBegin());
    wMain* board = wMain::Find();
    ASSERT_NE(board, nullptr);
    Tick(2);
    PlayPerfectGame(*board);
    EXPECT_EQ(mGlobals::iScore, 885);
    fw::seams::AdvanceClock(5000);  // the hen and the sign
    ASSERT_TRUE(board->cvPlayAgain().Visible());
    ui::Click(board->cvPlayAgain());
    ASSERT_NE(wSplash::Find(), nullptr) << "back on the title screen";
    EXPECT_EQ(wMain::Find(), nullptr);
    const std::string warnings = testing::internal::GetCapturedStderr();

    std::map<std::string, int> reported;
    const std::regex warning("/Resources/(\\S+): cannot be loaded");
    for (auto it = std::sregex_iterator(warnings.begin(), warnings.end(), warning); it != std::sregex_iterator(); ++it)
        ++reported[(*it)[1]];
    for (const char* file : {"pSplash2.BMP", "pAnimalsBack2depress.BMP", "pMain.bmp", "pAnimalsBack.bmp",
                             "sndRegSuccess.wav", "sndChicken.wav", "pCluckingChicken1.bmp", "pPlayAgainSign.bmp"})
        EXPECT_EQ(reported[file], 1) << file;
    for (const auto& [file, count] : reported) EXPECT_EQ(count, 1) << file;
}

// Without the folder itself the game would show only blank windows, and started from the desktop's
// menu nobody would read why: the one line, which says what stands in the folder's place, is also
// shown in a box, and the run ends before the title screen.
struct InPlaceOfTheFolder {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;  // null: nothing
    const char* reason;
};

// A folder of mode 0, which its owner cannot read either unless it may pass every file's mode, as
// root may: this process gives up that right, so that root is held to the mode as a player who does
// not own the folder is. It gives it up for good, in the fresh process this test runs in.
void MakeAFolderThisProcessCannotRead(const std::filesystem::path& path) {
    std::filesystem::create_directory(path);
    std::filesystem::permissions(path, std::filesystem::perms::none);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
    ASSERT_EQ(syscall(SYS_capget, &header, rights), 0);
    for (const int passesFileModes : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        rights[passesFileModes / 32].effective &= ~(1u << (passesFileModes % 32));
    ASSERT_EQ(syscall(SYS_capset, &header, rights), 0);
    struct stat status {};
    ASSERT_NE(::stat((path / "pSplash2.BMP").c_str(), &status), 0);
    ASSERT_EQ(errno, EACCES) << "the files in the folder are out of reach";
}

class NoResourcesFolderTest : public MissingResourcesTest, public testing::WithParamInterface<InPlaceOfTheFolder> {};

TEST_P(NoResourcesFolderTest, TheLineSaysWhatIsThereIsShownAndTheRunEndsBeforeTheTitleScreen) {
    if (!fixtures::InFreshProcess()) return;
    QTemporaryDir install;
    const std::filesystem::path folder = std::filesystem::path(install.path().toStdString()) / "Resources";
    if (GetParam().make) GetParam().make(folder);
    fw::seams::SetInstallFolder(folder.parent_path());
    testing::internal::CaptureStderr();
    fw::RuntimeStart(_Startup);
    const std::string warnings = testing::internal::GetCapturedStderr();
    const std::string line = "matchgame: " + folder.string() + ": the resources folder " + GetParam().reason +
                             ": no picture, sound or help text can be loaded";
    EXPECT_EQ(warnings, line + "\n");
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{line});
    EXPECT_TRUE(fw::QuitRequested());
    EXPECT_EQ(fw::RequestedExitCode(), 1);
    EXPECT_EQ(wSplash::Find(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NoResourcesFolderTest,
    testing::Values(InPlaceOfTheFolder{"Nothing", nullptr, "is missing"},
                    InPlaceOfTheFolder{"AFile", [](const std::filesystem::path& path) { std::ofstream(path) << "x"; },
                                       "is a regular file, not a folder"},
                    InPlaceOfTheFolder{
                        "AFifo", [](const std::filesystem::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
                        "is a FIFO, not a folder"},
                    InPlaceOfTheFolder{"ALinkToNothing",
                                       [](const std::filesystem::path& path) {
                                           std::filesystem::create_directory_symlink(path.parent_path() / "gone", path);
                                       },
                                       "is a link to a missing folder"},
                    InPlaceOfTheFolder{"AFolderThatCannotBeRead", MakeAFolderThisProcessCannotRead,
                                       "cannot be opened: Permission denied"}),
    [](const testing::TestParamInfo<InPlaceOfTheFolder>& info) { return std::string(info.param.name); });

}  // namespace
