#pragma once
// A board on a fresh run: the shared state as the title screen leaves it, the application with its
// menu bar, the manual clock, the build's resources and no music.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/mGlobals.h"
#include "board/wMain.h"
#include "framework/Runtime.h"
#include "framework/Seams.h"
#include "support/ui.h"

// The cards of each dealt face value, read from the board's deal.
inline std::map<std::string, std::vector<int>> PairsOf(const wMain& board) {
    std::map<std::string, std::vector<int>> pairs;
    for (int slot = 0; slot < 16; ++slot)
        if (board.sCardFace[slot] != "<null/>") pairs[board.sCardFace[slot]].push_back(slot);
    return pairs;
}

// Two cards in play whose faces differ.
inline std::pair<int, int> AMiss(const wMain& board) {
    const auto pairs = PairsOf(board);
    return {pairs.begin()->second[0], std::next(pairs.begin())->second[0]};
}

class PlayTest : public testing::Test {
protected:
    void SetUp() override {
        fw::seams::UseManualClock(true);
        fw::seams::SetInstallFolder(std::filesystem::path(MATCHGAME_BUILD_DIR));
        fw::seams::InterceptMsgBox([this](const std::string& message) { messages_.push_back(message); });
        mGlobals::sMode = "numbers";
        mGlobals::sSkill = "hard";
        mGlobals::bSoundOn = false;
        mGlobals::bBackgroundSoundOn = false;
        mGlobals::bRestartMusic = false;
        mGlobals::bMainIsOpen = false;
        mGlobals::bSplashIsOpen = false;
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

    static wMain& OpenBoard(const std::string& mode, const std::string& skill) {
        mGlobals::sMode = mode;
        mGlobals::sSkill = skill;
        return wMain::Instance();
    }

    // Turns two cards and lets the compare delay run out.
    static void Turn(wMain& board, int first, int second) {
        ui::Click(board.cvCard(first));
        ui::Click(board.cvCard(second));
        fw::seams::AdvanceClock(kLongestCompareDelayMs);
    }

    // Finds every pair at the first try.
    static void PlayPerfectGame(wMain& board) {
        for (const auto& [face, cards] : PairsOf(board)) Turn(board, cards[0], cards[1]);
    }

    static constexpr int kLongestCompareDelayMs = 1500;
    std::vector<std::string> messages_;
};
