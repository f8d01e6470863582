// A found pair is announced and scored: the earlier in the game, the more points.
#include <algorithm>
#include <array>

#include "app/mGlobals.h"
#include "board/wMain.h"
#include "framework/Sound.h"
#include "framework/System.h"

namespace {

struct Points {
    int easy;
    int hard;
};

// By the game's guess count 1..26; fewer guesses score as 1, more as 26.
constexpr std::array<Points, 26> kPointsByGuesses{{
    {250, 250}, {125, 125}, {110, 110}, {100, 100}, {95, 90}, {90, 80}, {80, 70}, {75, 60}, {60, 50},
    {50, 50},   {50, 50},   {40, 50},   {25, 50},   {25, 50}, {25, 25}, {25, 25}, {25, 25}, {25, 25},
    {20, 25},   {15, 10},   {10, 10},   {10, 10},   {10, 10}, {10, 5},  {10, 5},  {5, 1},
}};

int PointsFor(std::int32_t guesses) {
    const std::size_t row = std::clamp<std::int32_t>(guesses, 1, std::ssize(kPointsByGuesses)) - 1;
    const Points& points = kPointsByGuesses[row];
    return mGlobals::sSkill == "easy" ? points.easy : points.hard;
}

}  // namespace

void wMain::mAdjustScore() {
    // Spoken whatever the sound-effects switch says.
    fw::Speak("It's a match!", false);
    mGlobals::iScore += PointsFor(iNumOfGuesses);
    ++iNumOfMatches;
    stScore().SetText(fw::Str(mGlobals::iScore));
    stScore().Refresh(true);
    if (mAllPairsFound()) mEndGame();
}
