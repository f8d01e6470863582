// Whole games by clicks: turns, misses, ignored clicks, the guess and score labels, the compare
// delay and the points of a found pair.
#include <optional>
#include <string>
#include <vector>

#include "assets/Resources.h"
#include "play_fixture.h"

namespace {

struct CardSet {
    const char* mode;
    fw::Picture (*back)();
};

const std::vector<CardSet> kCardSets{
    {"numbers", pNumberBack}, {"alphabet", pAlphabetBack}, {"animals", pAnimalsBack}, {"things", pThingsBack}};

using GameTest = PlayTest;

// Each pair is turned in one turn, so the guess count equals the pairs found. The expected totals
// are the sums of the points table below over guesses 1 onward: easy gives 250+125+110+100 = 585,
// and hard adds 90+80+70+60 to reach 885.
TEST_F(GameTest, APerfectGameFindsEveryPairAndScoresTheBest) {
    struct Difficulty {
        const char* skill;
        int pairs;
        int score;
    };
    for (const CardSet& set : kCardSets) {
        for (const Difficulty& difficulty : {Difficulty{"easy", 4, 585}, Difficulty{"hard", 8, 885}}) {
            SCOPED_TRACE(std::string(set.mode) + " " + difficulty.skill);
            wMain& board = OpenBoard(set.mode, difficulty.skill);
            EXPECT_EQ(board.stScore().Text(), "0");
            int found = 0;
            // PairsOf groups the board's slots by face, so each loop step turns one whole pair;
            // the order of the pairs does not matter here.
            for (const auto& [face, cards] : PairsOf(board)) {
                // The end-game timer must stay off until the last pair is found; it is checked
                // before each turn.
                EXPECT_EQ(board.tmrEndGame().Mode(), fw::Timer::kModeOff) << "the game ended early";
                Turn(board, cards[0], cards[1]);
                ++found;
                EXPECT_EQ(board.stGuesses().Text(), std::to_string(found));
                // A found pair is both hidden and disabled, which is why a later click on it
                // changes nothing.
                for (int slot : cards) {
                    EXPECT_FALSE(board.cvCard(slot).Visible());
                    EXPECT_FALSE(board.cvCard(slot).Enabled());
                }
            }
            EXPECT_EQ(found, difficulty.pairs);
            EXPECT_EQ(mGlobals::iScore, difficulty.score);
            EXPECT_EQ(board.stScore().Text(), std::to_string(difficulty.score));
            EXPECT_EQ(board.stScore().TextSize(), 56.0);
            EXPECT_EQ(board.stGuesses().TextSize(), 50.0);
            EXPECT_EQ(board.iNumOfMatches, difficulty.pairs);
            // After the last pair, both click flags stay set rather than being cleared for a new
            // turn.
            EXPECT_TRUE(board.bFirstCardClicked && board.bSecondCardClicked) << "the game is over";
            EXPECT_EQ(board.tmrEndGame().Mode(), fw::Timer::kModeMultiple);
            board.Close();
        }
    }
}

TEST_F(GameTest, AMissTurnsBothCardsBackToTheSetsBack) {
    for (const CardSet& set : kCardSets) {
        SCOPED_TRACE(set.mode);
        wMain& board = OpenBoard(set.mode, "easy");
        // AMiss gives two slots with different faces, so turning them is a miss that counts one
        // guess and scores nothing.
        const auto [first, second] = AMiss(board);
        ui::Click(board.cvCard(first));
        ui::Click(board.cvCard(second));
        EXPECT_EQ(board.stGuesses().Text(), "1");
        // Advancing by the longest compare delay turns the cards back whatever the difficulty or
        // guess count.
        fw::seams::AdvanceClock(kLongestCompareDelayMs);
        for (int slot : {first, second}) {
            EXPECT_TRUE(board.cvCard(slot).Backdrop() == set.back());
            EXPECT_TRUE(board.cvCard(slot).Visible() && board.cvCard(slot).Enabled());
        }
        EXPECT_FALSE(board.bFirstCardClicked || board.bSecondCardClicked) << "a new turn may start";
        EXPECT_EQ(mGlobals::iScore, 0);
        board.Close();
    }
}

TEST_F(GameTest, ClicksOutsideATurnChangeNothing) {
    wMain& board = OpenBoard("animals", "hard");
    std::vector<std::vector<int>> pairs;
    // The pairs are copied into a vector so the test can reach them by position.
    for (const auto& [face, cards] : PairsOf(board)) pairs.push_back(cards);
    // The first pair is found, so the guess count is 1.
    Turn(board, pairs[0][0], pairs[0][1]);

    ui::Click(board.cvCard(pairs[0][0]));  // a found pair takes no clicks
    EXPECT_FALSE(board.bFirstCardClicked);

    // A single card of the second pair is turned face up; clicking it again must not count as the
    // turn's second card.
    ui::Click(board.cvCard(pairs[1][0]));
    ui::Click(board.cvCard(pairs[1][0]));  // the face-up card again
    EXPECT_FALSE(board.bSecondCardClicked);
    EXPECT_EQ(board.iNumOfGuesses, 1);

    // The second pair's card is still up, so this card completes guess 2. Its face is saved to
    // show that the click during the compare leaves it alone.
    ui::Click(board.cvCard(pairs[2][0]));
    const fw::Picture secondFace = board.cvCard(pairs[2][0]).Backdrop();
    ui::Click(board.cvCard(pairs[3][0]));  // while comparing
    EXPECT_EQ(board.iNumOfGuesses, 2);
    EXPECT_EQ(board.stGuesses().Text(), "2");
    EXPECT_TRUE(board.cvCard(pairs[3][0]).Backdrop() == pAnimalsBack());
    EXPECT_TRUE(board.cvCard(pairs[2][0]).Backdrop() == secondFace);
}

TEST_F(GameTest, TheGuessLabelShrinksFromTheThousandthGuessOn) {
    wMain& board = OpenBoard("numbers", "hard");
    const auto [first, second] = AMiss(board);
    // Starting at 998, the three missed turns make guesses 999, 1000 and 1001. The label drops
    // from 50 to 24 points at 1000.
    board.iNumOfGuesses = 998;
    const std::vector<std::pair<std::string, double>> labels{{"999", 50.0}, {"1000", 24.0}, {"1001", 24.0}};
    for (const auto& [text, size] : labels) {
        // A miss turns both cards back, so the same two slots can be turned again each time.
        Turn(board, first, second);
        EXPECT_EQ(board.stGuesses().Text(), text);
        EXPECT_EQ(board.stGuesses().TextSize(), size);
    }
}

// In a hard game the delay falls 50 ms per guess, from 950 to 500 at guess 10. It then falls 10 ms
// per guess to 400 at guess 20 and stays there, as guess 35 shows. An easy game always waits 1500
// ms.
TEST_F(GameTest, TheCompareDelayShortensWithTheGuessesInAHardGame) {
    struct Row {
        const char* skill;
        int guess;
        int delayMs;
    };
    const std::vector<Row> rows{
        {"hard", 1, 950},  {"hard", 2, 900},  {"hard", 3, 850},   {"hard", 4, 800},  {"hard", 5, 750},
        {"hard", 6, 700},  {"hard", 7, 650},  {"hard", 8, 600},   {"hard", 9, 550},  {"hard", 10, 500},
        {"hard", 11, 490}, {"hard", 12, 480}, {"hard", 13, 470},  {"hard", 14, 460}, {"hard", 15, 450},
        {"hard", 16, 440}, {"hard", 17, 430}, {"hard", 18, 420},  {"hard", 19, 410}, {"hard", 20, 400},
        {"hard", 35, 400}, {"easy", 1, 1500}, {"easy", 20, 1500},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.skill) + " guess " + std::to_string(row.guess));
        wMain& board = OpenBoard("things", row.skill);
        // Setting the count one lower makes the miss below guess row.guess.
        board.iNumOfGuesses = row.guess - 1;
        const auto [first, second] = AMiss(board);
        ui::Click(board.cvCard(first));
        ui::Click(board.cvCard(second));
        // One millisecond short of the delay the second card is still up; the next millisecond
        // turns it back, so the delay is exact.
        fw::seams::AdvanceClock(row.delayMs - 1);
        EXPECT_TRUE(board.bSecondCardClicked) << "turned back too early";
        fw::seams::AdvanceClock(1);
        EXPECT_FALSE(board.bSecondCardClicked) << "not turned back in time";
        board.Close();
    }
}

// The points depend on the guess that finds the pair. For example, guess 5 gives 95 in an easy
// game and 90 in a hard one, and from guess 26 on it gives 5 and 1.
TEST_F(GameTest, APairScoresByTheGamesGuessesAndTheDifficulty) {
    struct Row {
        int guess;
        int easy;
        int hard;
    };
    const std::vector<Row> rows{
        {1, 250, 250}, {2, 125, 125}, {3, 110, 110}, {4, 100, 100}, {5, 95, 90},  {6, 90, 80},  {7, 80, 70},
        {8, 75, 60},   {9, 60, 50},   {10, 50, 50},  {11, 50, 50},  {12, 40, 50}, {13, 25, 50}, {14, 25, 50},
        {15, 25, 25},  {16, 25, 25},  {17, 25, 25},  {18, 25, 25},  {19, 20, 25}, {20, 15, 10}, {21, 10, 10},
        {22, 10, 10},  {23, 10, 10},  {24, 10, 5},   {25, 10, 5},   {26, 5, 1},   {400, 5, 1},
    };
    for (const Row& row : rows) {
        for (const char* skill : {"easy", "hard"}) {
            SCOPED_TRACE(std::string(skill) + " guess " + std::to_string(row.guess));
            wMain& board = OpenBoard("alphabet", skill);
            // The board starts at a score of 0, so the global score after this one pair equals its
            // points alone.
            board.iNumOfGuesses = row.guess - 1;
            const std::vector<int> pair = PairsOf(board).begin()->second;
            Turn(board, pair[0], pair[1]);
            const int points = std::string(skill) == "easy" ? row.easy : row.hard;
            EXPECT_EQ(mGlobals::iScore, points);
            EXPECT_EQ(board.stScore().Text(), std::to_string(points));
            board.Close();
        }
    }
}

// The chime is stopped after each click, so each click shows its own.
TEST_F(GameTest, EachCardThatTurnsChimesOnlyWithSoundEffectsOn) {
    // The whole test is skipped unless WithLongChime() returns true.
    if (!WithLongChime()) return;
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn);
        mGlobals::bSoundOn = soundOn;
        wMain& board = OpenBoard("numbers", "hard");
        const auto [first, second] = AMiss(board);
        // This is the first card of the last pair in PairsOf's order, clicked while the missed two
        // are still face up.
        const int other = PairsOf(board).rbegin()->second[0];
        struct Click {
            int slot;
            bool turns;
        };
        // The face-up card again, and a card while two are up, turn nothing.
        for (const Click& click : {Click{first, true}, Click{first, false}, Click{second, true}, Click{other, false}}) {
            ui::Click(board.cvCard(click.slot));
            // The chime plays only when sound effects are on and the click actually turned a card.
            EXPECT_EQ(sndRegSuccess().IsPlaying(), soundOn && click.turns) << click.slot;
            sndRegSuccess().Stop();
        }
        board.Close();
    }
}

TEST_F(GameTest, ANewBoardStartsAtNoScore) {
    // A leftover score from an earlier game must be reset to 0 when a new board opens.
    mGlobals::iScore = 4321;
    wMain& board = OpenBoard("numbers", "easy");
    EXPECT_EQ(mGlobals::iScore, 0);
    EXPECT_EQ(board.stScore().Text(), "0");
}

}  // namespace
