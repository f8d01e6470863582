// The board's label fonts and the game clock of a hard game.
#include "app/mGlobals.h"
#include "board/wMain.h"
#include "deal/GameRules.h"
#include "framework/run/System.h"

namespace {

// Minutes and seconds after a colon always have two digits.
std::string ColonPart(std::int32_t value) { return (value < 10 ? ":0" : ":") + fw::Str(value); }

// The text shrinks as it grows: M:SS, MM:SS, then H:MM:SS.
double ClockTextSize(std::int32_t hour, std::int32_t minute) {
    if (hour > 0) return 24;
    return minute > 9 ? 36 : 50;
}

}  // namespace

void wMain::mAppearanceUpdate() {
    stScore().SetTextFont(mGlobals::sTheFont);
    stScore().SetTextSize(56);
    stGuesses().SetTextFont(mGlobals::sTheFont);
    stGuesses().SetTextSize(50);
    // A difficulty that is none leaves the clock as the design has it.
    const deal::Difficulty* difficulty = deal::DifficultyNamed(mGlobals::sSkill);
    if (!difficulty) return;
    if (!difficulty->showsClock) {
        cvTime().SetVisible(false);
        cvTime().SetEnabled(false);
        stTime().SetVisible(false);
        tmrTime().SetMode(fw::Timer::kModeOff);
    } else {
        cvTime().SetEnabled(true);
        cvTime().SetVisible(true);
        stTime().SetVisible(true);
        stTime().SetTextFont(mGlobals::sTheFont);
        stTime().SetTextSize(50);
        tmrTime().SetMode(fw::Timer::kModeMultiple);
    }
}

void wMain::tmrTime_Action(fw::Timer&) {
    const deal::Difficulty* difficulty = deal::DifficultyNamed(mGlobals::sSkill);
    if (!difficulty || !difficulty->showsClock) {
        mHideClock();
        // Stopped before the message, so no further tick can repeat it.
        if (!difficulty) mQuitWithError("Error sSkill 202");
        return;
    }
    mAdvanceClock();
    mShowClockTime();
}

// Counts ticks, not the system time; wraps to zero after 23:59:59.
void wMain::mAdvanceClock() {
    if (++iSecond > 59) {
        ++iMinute;
        iSecond = 0;
    }
    if (iMinute > 59) {
        ++iHour;
        iMinute = 0;
    }
    if (iHour > 23) iHour = iMinute = iSecond = 0;
}

void wMain::mShowClockTime() {
    stTime().SetTextSize(ClockTextSize(iHour, iMinute));
    if (iHour < 1)
        stTime().SetText(fw::Str(iMinute) + ColonPart(iSecond));
    else
        stTime().SetText(fw::Str(iHour) + ColonPart(iMinute) + ColonPart(iSecond));
    stTime().Refresh(true);
}

void wMain::mHideClock() {
    cvTime().SetVisible(false);
    stTime().SetVisible(false);
    tmrTime().SetMode(fw::Timer::kModeOff);
}
