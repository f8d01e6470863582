#pragma once
// The board: the window in which one game is played. A new board is built for every game, and the
// game's state lives in its properties.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "framework/ui/Canvas.h"
#include "framework/ui/Label.h"
#include "framework/ui/Menu.h"
#include "framework/ui/Timer.h"
#include "framework/ui/Window.h"
#include "moviekit/Movie.h"

namespace deal {
struct CardSet;
}

class wMain : public fw::WindowClass<wMain> {
public:
    // The game's state, in declaration order.
    std::array<std::string, 16> sCardFace;
    std::array<bool, 11> bNumberCardSelected{};
    std::array<bool, 26> bAlphabetCardSelected{};
    std::array<bool, 31> bAnimalsCardSelected{};
    std::array<bool, 30> bThingsCardSelected{};
    bool bFirstCardClicked = false;
    bool bSecondCardClicked = false;
    // The play-again click is waiting for its chime: a second click on the sign and "&Begin Again"
    // then do nothing.
    bool bPlayAgainClicked = false;

protected:
    std::int32_t iArrayValueOfSecondCard = 0;
    std::string sFirstCardFaceValue;
    std::string sSecondCardFaceValue;
    std::int32_t iArrayValueOfFirstCard = 0;

public:
    std::int32_t iNumOfGuesses = 0;
    std::int32_t iNumOfMatches = 0;
    std::int32_t iEndGameCounter = 0;

protected:
    std::int32_t iHour = 0;
    std::int32_t iMinute = 0;
    std::int32_t iSecond = 0;

public:
    mbs::Movie movSlow;
    mbs::Movie movFast;
    std::string myData;

    // Build events and the board's design.
    void Layout() override;
    void CreateControls() override;
    void _CreateControls0();

    // Control accessors.
    fw::Canvas& cvCard(std::int32_t index);
    fw::Timer& tmrBackgroundMusic();
    fw::Timer& tmrCompare();
    fw::Timer& tmrEndGame();
    fw::Label& stGuesses();
    fw::Timer& tmrTime();
    fw::Canvas& cvPlayAgain();
    fw::Label& stScore();
    fw::Canvas& cvTime();
    fw::Label& stTime();
    fw::Canvas& cvCluck();

    // Control events.
    bool cvCard_MouseDown(fw::Canvas& card, std::int32_t x, std::int32_t y);
    void cvCard_MouseUp(fw::Canvas& card, std::int32_t x, std::int32_t y);
    void cvCard_MouseEnter(fw::Canvas& card);
    void cvCard_MouseExit(fw::Canvas& card);
    void tmrBackgroundMusic_Action(fw::Timer& timer);
    void tmrCompare_Action(fw::Timer& timer);
    void tmrEndGame_Action(fw::Timer& timer);
    void tmrTime_Action(fw::Timer& timer);
    bool cvPlayAgain_MouseDown(fw::Canvas& sign, std::int32_t x, std::int32_t y);
    void cvPlayAgain_MouseUp(fw::Canvas& sign, std::int32_t x, std::int32_t y);
    void cvPlayAgain_MouseEnter(fw::Canvas& sign);
    void cvPlayAgain_MouseExit(fw::Canvas& sign);

    // The one menu item the board looks up.
    fw::MenuItem& FileNewGame();

    // Window events and the menu command.
    void AddMenuHandlers() override;
    void Event_Open() override;
    void Event_Close() override;
    void Event_EnableMenuItems() override;
    void Event_WindowManagerClose() override;
    bool _FileNewGame_Action();

    // Set-up, deal and face reveal.
    void mSetBoardForStartOfGame();
    void mSetCardsForNumbers();
    void mSetCardsForAlphabet();
    void mSetCardsForThings();
    void mSetCardsForAnimals();
    void mTestNumberFaces();
    void mTestAlphabetFaces();
    void mTestAnimalsFaces();
    void mTestThingsFaces();

protected:
    void mShowCardFace1(std::int32_t index);
    void mCompareCardsForMatch();
    void mShowCardFace2(std::int32_t index);

public:
    void mAdjustScore();
    void mEndGame();

protected:
    void mAppearanceUpdate();

private:
    // The two halves of the Open event, around the deal.
    void mResetForNewGame();
    void mStartPlay();
    // The clock of a hard game: one tick a second, shown as M:SS, MM:SS or H:MM:SS.
    void mAdvanceClock();
    void mShowClockTime();
    void mHideClock();
    // Stops each board tune that counts as playing.
    void mStopBoardTunes();
    // An internal error: the message, a line on stderr, and the end of the run with exit code 1.
    static void mQuitWithError(const std::string& message);

    // The deal of one card set into its selection array.
    void mDealCards(std::span<bool> selected, const deal::CardSet& cardSet);

    // A turn: its first and second card, the guess label and the reset for the next turn.
    void mTurnFirstCard(std::int32_t slot);
    void mTurnSecondCard(std::int32_t slot);
    void mResetTurn();
    bool mAllPairsFound() const;
    void mShowGuesses();
};
