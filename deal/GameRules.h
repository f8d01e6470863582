#pragma once
// What the card set and the difficulty fix for a whole game, one row each. The shared state keeps
// each choice as its name, as the game's rules store it; every part of the game that depends on
// a choice reads its row here.
#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "app/mGlobals.h"
#include "assets/Resources.h"
#include "board/wMain.h"
#include "faces/FaceTable.h"
#include "framework/ui/Picture.h"

namespace deal {

// How the title screen offers a choice: the label text once it is chosen, and the button's
// pictures while it is not and while it is.
struct TitleButton {
    const char* label;
    fw::Picture (*art)();
    fw::Picture (*chosenArt)();
};

// Animals and things have no short picture of their own, so the developer's reveal shows the
// letter of their face index.
enum class RevealMarker { OwnPicture, Letter };

struct CardSet {
    std::string_view name;               // as mGlobals::sMode holds it, and as it is spoken
    std::span<const faces::Face> faces;  // in face-index order
    fw::Picture (*back)();               // on every face-down card
    void (wMain::*deal)();               // the board's deal of the set
    RevealMarker revealMarker;
    TitleButton title;
};

inline constexpr CardSet kNumbers{.name = "numbers",
                                  .faces = faces::kNumberFaces,
                                  .back = pNumberBack,
                                  .deal = &wMain::mSetCardsForNumbers,
                                  .revealMarker = RevealMarker::OwnPicture,
                                  .title = {"Mode: Numbers", pNumberBack2, pNumberBack2depress}};
inline constexpr CardSet kAlphabet{.name = "alphabet",
                                   .faces = faces::kAlphabetFaces,
                                   .back = pAlphabetBack,
                                   .deal = &wMain::mSetCardsForAlphabet,
                                   .revealMarker = RevealMarker::OwnPicture,
                                   .title = {"Mode: Alphabet", pAlphabetBack2, pAlphabetBack2depress}};
inline constexpr CardSet kAnimals{.name = "animals",
                                  .faces = faces::kAnimalFaces,
                                  .back = pAnimalsBack,
                                  .deal = &wMain::mSetCardsForAnimals,
                                  .revealMarker = RevealMarker::Letter,
                                  .title = {"Mode: Animals", pAnimalsBack2, pAnimalsBack2depress}};
inline constexpr CardSet kThings{.name = "things",
                                 .faces = faces::kThingFaces,
                                 .back = pThingsBack,
                                 .deal = &wMain::mSetCardsForThings,
                                 .revealMarker = RevealMarker::Letter,
                                 .title = {"Mode: Things", pThingsBack2, pThingsBack2depress}};

// In the order of the title screen's buttons.
inline constexpr std::array<const CardSet*, 4> kCardSets{&kNumbers, &kAlphabet, &kAnimals, &kThings};

// Both ends of the play range are included.
struct GameRules {
    int firstSlot = 0;
    int lastSlot = 0;
    int pairsPerGame = 0;
};

// The tune the board plays, the board's movie that holds it and the shared flag that counts it
// as playing.
struct BoardTune {
    const char* fileName;
    mbs::Movie wMain::*movie;
    bool* playing;
};

struct Difficulty {
    std::string_view name;  // as mGlobals::sSkill holds it, and as it is spoken
    GameRules rules;
    // Both by the game's guess count from 1 on; a count beyond the last entry takes the last.
    std::span<const int> pointsByGuesses;
    std::span<const int> compareDelayMs;
    bool showsClock;
    BoardTune tune;
    TitleButton title;
};

inline constexpr int kEasyPoints[] = {250, 125, 110, 100, 95, 90, 80, 75, 60, 50, 50, 40, 25,
                                      25,  25,  25,  25,  25, 20, 15, 10, 10, 10, 10, 10, 5};
inline constexpr int kHardPoints[] = {250, 125, 110, 100, 90, 80, 70, 60, 50, 50, 50, 50, 50,
                                      50,  25,  25,  25,  25, 25, 10, 10, 10, 10, 5,  5,  1};
inline constexpr int kEasyCompareDelayMs[] = {1500};
// A hard game quickens as the guesses mount.
inline constexpr int kHardCompareDelayMs[] = {950, 900, 850, 800, 750, 700, 650, 600, 550, 500,
                                              490, 480, 470, 460, 450, 440, 430, 420, 410, 400};

inline constexpr Difficulty kEasy{.name = "easy",
                                  .rules = {4, 11, 4},
                                  .pointsByGuesses = kEasyPoints,
                                  .compareDelayMs = kEasyCompareDelayMs,
                                  .showsClock = false,
                                  .tune = {"sndSlow-Converted.mov", &wMain::movSlow, &mGlobals::bMovSlowIsPlaying},
                                  .title = {"Difficulty: Easy", pEasy, pEasydepressed}};
inline constexpr Difficulty kHard{.name = "hard",
                                  .rules = {0, 15, 8},
                                  .pointsByGuesses = kHardPoints,
                                  .compareDelayMs = kHardCompareDelayMs,
                                  .showsClock = true,
                                  .tune = {"sndFast-Converted.mov", &wMain::movFast, &mGlobals::bMovFastIsPlaying},
                                  .title = {"Difficulty: Hard", pHard, pHarddepressed}};

// In the order of the title screen's buttons.
inline constexpr std::array<const Difficulty*, 2> kDifficulties{&kEasy, &kHard};

// The row of a name; nullptr for a name that is none.
const CardSet* CardSetNamed(std::string_view name);
const Difficulty* DifficultyNamed(std::string_view name);

// Where the game has no answer of its own for a difficulty that is none, it plays it as hard.
const Difficulty& DifficultyOrHard(std::string_view name);

// The face lookup: the face that a face value names in a card set; none when either is unknown.
const faces::Face* FaceOf(std::string_view cardSet, std::string_view faceValue);

// The rules of a difficulty; for one that is none, slot 0 alone and no pairs, so nothing is dealt.
GameRules RulesFor(std::string_view skill);

// The entry of a by-guesses column for the game's guess count.
inline int ByGuesses(std::span<const int> column, std::int32_t guesses) {
    return column[static_cast<std::size_t>(std::clamp<std::int32_t>(guesses, 1, std::ssize(column)) - 1)];
}

// The empty-slot marker of the deal.
inline constexpr std::string_view kEmptySlot = "<null/>";

}  // namespace deal
