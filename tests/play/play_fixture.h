#pragma once
// A board on a fresh run with sounds and music off.
#include <map>
#include <string>
#include <vector>

#include "board/wMain.h"
#include "support/game_fixture.h"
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

class PlayTest : public fixtures::GameTest {
protected:
    PlayTest() { soundOn_ = musicOn_ = false; }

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
};
