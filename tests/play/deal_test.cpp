// The deal and the set-up of a new board: pairs on the play range only, each face twice, the draw
// order of the random source, and every card in play face down.
#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "assets/Resources.h"
#include "play_fixture.h"

namespace {

// One row per card set and skill: the set's face count, the inclusive slot range a deal fills, the
// number of pairs and the set's back picture. Easy fills slots 4 to 11, which is 8 slots and so 4
// pairs; hard fills 0 to 15, which is 16 slots and so 8 pairs.
struct Game {
    const char* mode;
    const char* skill;
    int faceCount;
    int firstSlot, lastSlot;
    int pairs;
    // Returns a span over the board's own selection array for the set, so the checks read the very
    // flags the deal wrote.
    std::span<bool> (*selection)(wMain&);
    fw::Picture (*back)();
};

const std::vector<Game> kGames{
    {"numbers", "easy", 11, 4, 11, 4, [](wMain& b) { return std::span<bool>(b.bNumberCardSelected); }, pNumberBack},
    {"numbers", "hard", 11, 0, 15, 8, [](wMain& b) { return std::span<bool>(b.bNumberCardSelected); }, pNumberBack},
    {"alphabet", "easy", 26, 4, 11, 4, [](wMain& b) { return std::span<bool>(b.bAlphabetCardSelected); },
     pAlphabetBack},
    {"alphabet", "hard", 26, 0, 15, 8, [](wMain& b) { return std::span<bool>(b.bAlphabetCardSelected); },
     pAlphabetBack},
    {"animals", "easy", 26, 4, 11, 4, [](wMain& b) { return std::span<bool>(b.bAnimalsCardSelected); }, pAnimalsBack},
    {"animals", "hard", 26, 0, 15, 8, [](wMain& b) { return std::span<bool>(b.bAnimalsCardSelected); }, pAnimalsBack},
    {"things", "easy", 30, 4, 11, 4, [](wMain& b) { return std::span<bool>(b.bThingsCardSelected); }, pThingsBack},
    {"things", "hard", 30, 0, 15, 8, [](wMain& b) { return std::span<bool>(b.bThingsCardSelected); }, pThingsBack},
};

// Calls the board's deal method of its card set again, as a new board's Open event does.
void Deal(wMain& board, const std::string& mode) {
    // The four tests are separate ifs, and at most one matches, so a mode none of them names deals
    // nothing.
    if (mode == "numbers") board.mSetCardsForNumbers();
    if (mode == "alphabet") board.mSetCardsForAlphabet();
    if (mode == "animals") board.mSetCardsForAnimals();
    if (mode == "things") board.mSetCardsForThings();
}

// Checks one deal against its row: PairsOf gives each face's text with the slots holding it.
void ExpectAFairDeal(wMain& board, const Game& game) {
    const auto pairs = PairsOf(board);
    EXPECT_EQ(static_cast<int>(pairs.size()), game.pairs);
    const std::span<bool> selection = game.selection(board);
    for (const auto& [face, cards] : pairs) {
        ASSERT_EQ(cards.size(), 2u) << "face " << face;
        for (int slot : cards) EXPECT_TRUE(slot >= game.firstSlot && slot <= game.lastSlot) << slot;
        // Turning the face into a number and back rejects text such as "07", which stoi alone
        // would read as 7.
        const int index = std::stoi(face);
        EXPECT_EQ(std::to_string(index), face) << "a face value is plain decimal text";
        // Guards the selection lookup below, so a face past the set cannot index beyond the span.
        ASSERT_LT(index, game.faceCount);
        EXPECT_TRUE(selection[index]);
    }
    // Only the play range is checked here; slots outside it are left to the test that shows the
    // backs.
    for (int slot = game.firstSlot; slot <= game.lastSlot; ++slot) EXPECT_NE(board.sCardFace[slot], "<null/>");
    // Every pair's face is selected and the faces are distinct keys, so a count equal to the pairs
    // means no other flag is set.
    EXPECT_EQ(std::count(selection.begin(), selection.end(), true), game.pairs)
        << "chosen faces, and nothing beyond the card set";
}

using DealTest = PlayTest;

// Each seed from 0 to 59 is dealt again on the same board, and the engine is reseeded first so a
// failing seed can be replayed; HasFailure stops at the first failing seed.
TEST_F(DealTest, EveryDealLaysThePairsOfItsGameOnThePlayRange) {
    std::mt19937 engine;
    // The seam's bounds are inclusive, as uniform_int_distribution's are, so every value from low
    // to high can come up.
    fw::seams::SetRandomSource(
        [&engine](int low, int high) { return std::uniform_int_distribution(low, high)(engine); });
    for (const Game& game : kGames) {
        SCOPED_TRACE(std::string(game.mode) + " " + game.skill);
        wMain& board = OpenBoard(game.mode, game.skill);
        for (unsigned seed = 0; seed < 60 && !HasFailure(); ++seed) {
            SCOPED_TRACE(seed);
            engine.seed(seed);
            Deal(board, game.mode);
            ExpectAFairDeal(board, game);
        }
        // Closing each board keeps the next row's OpenBoard from finding the last one still open.
        board.Close();
    }
}

TEST_F(DealTest, ANewBoardShowsTheSetsBackOnEveryCardInPlayOnly) {
    for (const Game& game : kGames) {
        SCOPED_TRACE(std::string(game.mode) + " " + game.skill);
        wMain& board = OpenBoard(game.mode, game.skill);
        ExpectAFairDeal(board, game);
        // All 16 slots are checked: those in play must show, and those outside must be hidden.
        for (int slot = 0; slot < 16; ++slot) {
            const bool inPlay = slot >= game.firstSlot && slot <= game.lastSlot;
            fw::Canvas& card = board.cvCard(slot);
            EXPECT_EQ(card.Visible(), inPlay) << slot;
            if (inPlay) {
                EXPECT_TRUE(card.Enabled() && card.Backdrop() == game.back()) << slot;
            }
        }
        board.Close();
    }
}

// Trace: face draws 3, 3, 0, 10, 0, 7 give faces 0, 3, 7 and 10, with the repeats drawn again.
// Face 0 takes slots 11 and 4; face 3 draws 11 and 4, which are taken, and keeps 9 and 5; face 7
// takes 6 and 10; face 10 draws 5 and 6, which are taken, and keeps 7 and 8.
TEST_F(DealTest, TheDrawsChooseAllFacesFirstThenTwoSlotsPerFaceInFaceOrder) {
    // Face draws with repeats, then slot draws with collisions, ascending face index.
    std::vector<int> script{3,  3,  0, 10, 0, 7,  // faces 0, 3, 7, 10
                            11, 4,                // face 0
                            11, 9,  4, 5,         // face 3: two draws hit taken cards
                            6,  10,               // face 7
                            5,  7,  6, 8};        // face 10
    std::vector<std::pair<int, int>> ranges;
    std::size_t next = 0;
    fw::seams::SetRandomSource([&](int low, int high) {
        ranges.emplace_back(low, high);
        // Records the range of every draw; once the script runs out it answers low, so any extra
        // draw still shows up in ranges.
        return next < script.size() ? script[next++] : low;
    });
    wMain& board = OpenBoard("numbers", "easy");
    const std::array<std::string, 16> expected{"<null/>", "<null/>", "<null/>", "<null/>", "0", "3",
                                               "7",       "10",      "10",      "3",       "7", "0",
                                               "<null/>", "<null/>", "<null/>", "<null/>"};
    EXPECT_EQ(board.sCardFace, expected);
    // All 18 scripted draws were used, and ranges having the same size means no draw came after
    // them.
    EXPECT_EQ(next, script.size());
    ASSERT_EQ(ranges.size(), script.size());
    // The first six draws pick faces over 0 to 10, the numbers set's 11 faces; the rest pick slots
    // over 4 to 11, the easy play range.
    for (std::size_t draw = 0; draw < ranges.size(); ++draw)
        EXPECT_EQ(ranges[draw], draw < 6 ? std::pair(0, 10) : std::pair(4, 11)) << "draw " << draw;
}

// The board is dealt as hard first, so an empty result shows that a deal with an unrecognised
// skill clears the earlier faces and flags and lays none.
TEST_F(DealTest, AnUnknownDifficultyDealsNothing) {
    wMain& board = OpenBoard("alphabet", "hard");
    mGlobals::sSkill = "medium";
    board.mSetCardsForAlphabet();
    for (const std::string& face : board.sCardFace) EXPECT_EQ(face, "<null/>");
    EXPECT_TRUE(std::ranges::none_of(board.bAlphabetCardSelected, [](bool chosen) { return chosen; }));
}

}  // namespace
