// Faces: the table of the four card sets, a turned card's picture and speech, and the developer's
// reveal of the whole deal.
#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "assets/Resources.h"
#include "deal/GameRules.h"
#include "faces/FaceList.h"
#include "framework/audio/SpeechSynthesis.h"
#include "framework/run/Seams.h"
#include "play_fixture.h"
#include "support/pitch.h"

namespace {

// A face as the rules should give it: its picture's accessor and the exact text handed to speech,
// a leading comma included for letters.
struct ExpectedFace {
    fw::Picture (*picture)();
    const char* word;
};

// The four sets as the game's rules write them, in face-index order, written out here on their own.
const std::map<std::string, std::vector<ExpectedFace>> kExpectedFaces{
    {"numbers",
     {{p0, "zero"},
      {p1, "one"},
      {p2, "two"},
      {p3, "three"},
      {p4, "four"},
      {p5, "five"},
      {p6, "six"},
      {p7, "seven"},
      {p8, "eight"},
      {p9, "nine"},
      {p10, "ten"}}},
    {"alphabet", {{pA, ",ay"}, {pB, ",Bee"}, {pC, ",see"}, {pD, ",Dee"}, {pE, ",E"}, {pF, ",F"},   {pG, ",Gee"},
                  {pH, ",H"},  {pI, ",eye"}, {pJ, ",Jay"}, {pK, ",Kay"}, {pL, ",L"}, {pM, ",M"},   {pN, ",N"},
                  {pO, ",Oh"}, {pP, ",Pea"}, {pQ, ",Q"},   {pR, ",are"}, {pS, ",S"}, {pT, ",Tea"}, {pU, ",you"},
                  {pV, ",V"},  {pW, ",W"},   {pX, ",X"},   {pY, ",why"}, {pZ, ",Z"}}},
    {"animals",
     {{pAnt, "ant"},
      {pBee, "bee"},
      {pBluebird, "bluebird"},
      {pButterfly, "butterfly"},
      {pChick, "chick"},
      {pChicken, "chicken"},
      {pDuck, "duck"},
      {pLadybug, "ladybug"},
      {pMouse, "mouse"},
      {pPig, "pig"},
      {pRabbit, "rabbit"},
      {pSheep, "sheep"},
      {pSkunk, "skunk"},
      {pWorm, "worm"},
      {pCow, "cow"},
      {pHorse, "horse"},
      {pGoat, "goat"},
      {pRaccoon, "raccoon"},
      {pFrog, "frog"},
      {pDog, "dog"},
      {pCat, "cat"},
      {pRooster, "rooster"},
      {pDragonfly, "dragon fly"},
      {pChipmunk, "chipmunk"},
      {pGoose, "goose"},
      {pGrasshopper, "grass hopper"}}},
    {"things",
     {{pPumpkin, "pumpkin"},
      {pHaybale, "bale of hay"},
      {pMilkingStool, "stool"},
      {pSunflower, "sun flower"},
      {pSackofGrain, "sack of grain"},
      {pWateringCan, "watering can"},
      {pCorn, "corn"},
      {pScarecrow, "scare crow"},
      {pPitcherofMilk, "pitcher"},
      {pPie, "pie"},
      {pCheese, "cheese"},
      {pBroccoli, "broccoli"},
      {pButter, "butter"},
      {pHoe, "hoe"},
      {pRake, "rake"},
      {pShovel, "shovel"},
      {pBucket, "bucket"},
      {pMoon, "moon"},
      {pApple, "apple"},
      {pVeggies, "vegetables"},
      {pBread, "bread"},
      {pPear, "pear"},
      {pEggs, "eggs"},
      {pRadishes, "radishes"},
      {pBlueberries, "blue berries"},
      {pStrawberry, "strawberry"},
      {pCloud, "rain cloud"},
      {pRainbow, "rainbow"},
      {pSun, "sun"},
      {pWatermelon, "water melon"}}},
};

// A face value is its index as decimal text, so row n of each expected set is looked up as
// std::to_string(n).
TEST(FaceTable, EveryFaceValueOfEverySetFindsItsOwnPictureAndWord) {
    for (const auto& [set, expected] : kExpectedFaces) {
        // ASSERT, not EXPECT, because the next line dereferences the set.
        ASSERT_NE(deal::CardSetNamed(set), nullptr) << set;
        EXPECT_EQ(deal::CardSetNamed(set)->faces.size(), expected.size()) << set;
        for (std::size_t index = 0; index < expected.size(); ++index) {
            const std::string value = std::to_string(index);
            SCOPED_TRACE(set + " \"" + value + "\"");
            const faces::Face* face = deal::FaceOf(set, value);
            ASSERT_NE(face, nullptr);
            EXPECT_EQ(face->picture, expected[index].picture);
            EXPECT_STREQ(face->word, expected[index].word);
        }
    }
}

// Rows with no picture expect no face at all: one past each set's end, a leading zero, empty text,
// markup-like values, and a set name that is empty or wrongly cased. The value "3" maps to a
// different face in each set.
TEST(FaceTable, FindsAFaceOnlyByItsExactValueInItsOwnSet) {
    struct Lookup {
        const char* set;
        const char* value;
        fw::Picture (*picture)();  // none: no face
        const char* word;
    };
    const std::vector<Lookup> lookups{
        {"numbers", "0", p0, "zero"},
        {"numbers", "10", p10, "ten"},
        {"numbers", "3", p3, "three"},
        {"alphabet", "3", pD, ",Dee"},
        {"animals", "3", pButterfly, "butterfly"},
        {"things", "3", pSunflower, "sun flower"},
        {"alphabet", "11", pL, ",L"},
        {"alphabet", "25", pZ, ",Z"},
        {"animals", "22", pDragonfly, "dragon fly"},
        {"things", "1", pHaybale, "bale of hay"},
        {"things", "26", pCloud, "rain cloud"},
        {"things", "29", pWatermelon, "water melon"},
        {"numbers", "11", nullptr, ""},
        {"alphabet", "26", nullptr, ""},
        {"animals", "26", nullptr, ""},
        {"things", "30", nullptr, ""},
        {"numbers", "07", nullptr, ""},
        {"things", "", nullptr, ""},
        {"animals", "<null/>", nullptr, ""},
        {"alphabet", "</null1>", nullptr, ""},
        {"numbers", "</null2>", nullptr, ""},
        {"", "3", nullptr, ""},
        {"Numbers", "3", nullptr, ""},
    };
    for (const Lookup& lookup : lookups) {
        SCOPED_TRACE(std::string(lookup.set) + " \"" + lookup.value + "\"");
        const faces::Face* face = deal::FaceOf(lookup.set, lookup.value);
        // Presence must match before the fields are compared; a missing face skips the field
        // checks.
        ASSERT_EQ(face != nullptr, lookup.picture != nullptr);
        if (!face) continue;
        EXPECT_EQ(face->picture, lookup.picture);
        EXPECT_STREQ(face->word, lookup.word);
    }
}

// A word as the synthesiser says it, in its phoneme mnemonics; stress marks left out, since a
// word said alone may or may not be stressed.
std::string SoundOf(const std::string& word) {
    std::string sound = fw::speech::Phonemes(word);
    // Both stress marks, ' and comma, are removed, so a stressed and an unstressed reading of the
    // same word compare equal.
    std::erase_if(sound, [](char mark) { return mark == '\'' || mark == ','; });
    return sound;
}

// A name and its expected phonemes with stress marks left out, matched by index against the set's
// faces.
struct Name {
    const char* name;
    const char* sound;
};

// The names of the numbers and of the letters in face-index order, as American English says them.
const std::map<std::string, std::vector<Name>> kNames{
    {"numbers",
     {{"zero", "zi@roU"},
      {"one", "wVn"},
      {"two", "tu:"},
      {"three", "Tri:"},
      {"four", "fo@"},
      {"five", "faIv"},
      {"six", "sIks"},
      {"seven", "sEv@n"},
      {"eight", "eIt"},
      {"nine", "naIn"},
      {"ten", "tEn"}}},
    {"alphabet",
     {{"A", "eI"},   {"B", "bi:"},      {"C", "si:"},  {"D", "di:"}, {"E", "i:"}, {"F", "Ef"},  {"G", "dZi:"},
      {"H", "eItS"}, {"I", "aI"},       {"J", "dZeI"}, {"K", "keI"}, {"L", "El"}, {"M", "Em"},  {"N", "En"},
      {"O", "oU"},   {"P", "pi:"},      {"Q", "kju:"}, {"R", "A@"},  {"S", "Es"}, {"T", "ti:"}, {"U", "ju:"},
      {"V", "vi:"},  {"W", "dVb@Lju:"}, {"X", "Eks"},  {"Y", "waI"}, {"Z", "zi:"}}},
};

// Within a set, each word must yield some sound; for numbers and letters it must also match kNames
// at the same index. The map is rebuilt per set, so only clashes inside one set count.
TEST(FaceWords, EachSoundsAsItsNameAndUnlikeTheOthersOfItsSet) {
    for (const char* set : {"numbers", "alphabet", "animals", "things"}) {
        const auto names = kNames.find(set);
        std::map<std::string, std::string> wordBySound;
        const auto faces = deal::CardSetNamed(set)->faces;
        for (std::size_t index = 0; index < faces.size(); ++index) {
            const std::string word = faces[index].word;
            SCOPED_TRACE(std::string(set) + " \"" + word + "\"");
            const std::string sound = SoundOf(word);
            EXPECT_FALSE(sound.empty());
            // Animals and things have no entry in kNames, so for them only the non-empty and
            // distinctness checks apply.
            if (names != kNames.end()) {
                EXPECT_EQ(sound, names->second[index].sound) << names->second[index].name;
            }
            // emplace fails when another word of this set already gave the same sound, and its
            // iterator then names that word for the message.
            const auto [same, apart] = wordBySound.emplace(sound, word);
            EXPECT_TRUE(apart) << "sounds like \"" << same->second << "\"";
        }
    }
    // The word said for the second card of the L pair must sound as "El", the same as ",L".
    EXPECT_EQ(SoundOf(",el"), "El") << "the second L of a turn";
}

// A compound that the list gives as two words is said as the one word its picture's caption shows,
// with one accent.
TEST(FaceWords, ACompoundIsSaidAsTheOneWordOfItsCaption) {
    using Set = std::span<const faces::FaceWords>;
    // Spans let the four FaceWords tables, whatever their lengths, be walked by one loop.
    for (const Set set : {Set(faces::kNumberFaceWords), Set(faces::kAlphabetFaceWords), Set(faces::kAnimalFaceWords),
                          Set(faces::kThingFaceWords)}) {
        for (const faces::FaceWords& face : set) {
            // A row with no written form has no caption to match, so it is skipped.
            if (face.written == nullptr) continue;
            // Full phonemes are compared with the stress marks kept, so the spoken form must also
            // carry the caption's single accent.
            EXPECT_EQ(fw::speech::Phonemes(face.spoken), fw::speech::Phonemes(face.written)) << face.spoken;
        }
    }
}

// Every letter's name falls in pitch, as a word said on its own does; the two cards of the L pair
// sound alike.
TEST(FaceWords, EveryLetterNameFalls) {
    // ",el" is not in the face table but is said for the L pair's second card, so it is added
    // here.
    std::vector<std::string> names{",el"};
    for (const faces::Face& face : deal::kAlphabet.faces) names.push_back(face.word);
    for (const std::string& name : names) {
        // At least two pitch values are needed for a movement; a move below -0.5 semitones counts
        // as a fall.
        const std::vector<double> pitches = fixtures::PitchesHz(fw::speech::Synthesise(name));
        ASSERT_GE(pitches.size(), 2u) << name;
        EXPECT_LT(fixtures::PitchMoveSemitones(pitches), -0.5) << name;
    }
}

// A woman's register, which a small child hears as a voice like the ones around them.
TEST(FaceWords, AreSaidInAWomansRegister) {
    // Pitches from every word of every set are pooled into one list, and its median must lie
    // between 200 and 280 Hz.
    std::vector<double> pitches;
    for (const deal::CardSet* set : deal::kCardSets) {
        for (const faces::Face& face : set->faces) {
            const std::vector<double> word = fixtures::PitchesHz(fw::speech::Synthesise(face.word));
            pitches.insert(pitches.end(), word.begin(), word.end());
        }
    }
    EXPECT_GT(fixtures::MedianHz(pitches), 200.0);
    EXPECT_LT(fixtures::MedianHz(pitches), 280.0);
}

using FaceDisplayTest = PlayTest;

// Each card of a turn shows and says its own face, from the face table's row of its card set.
TEST_F(FaceDisplayTest, ATurnedCardShowsItsFaceAndSaysItsName) {
    // A card to place: its face value, the picture expected after its turn, and the text expected
    // to be spoken, null when nothing should be.
    struct Card {
        const char* value;
        fw::Picture (*shown)();
        const char* spoken;  // none: nothing
    };
    struct Row {
        const char* mode;
        Card first;
        Card second;
    };
    // Sound effects stay off: names are spoken all the same. A value without a face leaves the
    // card's back.
    const std::vector<Row> rows{
        {"numbers", {"10", p10, "ten"}, {"3", p3, "three"}},
        {"alphabet", {"11", pL, ",L"}, {"0", pA, ",ay"}},
        {"alphabet", {"0", pA, ",ay"}, {"11", pL, ",el"}},
        {"animals", {"22", pDragonfly, "dragon fly"}, {"25", pGrasshopper, "grass hopper"}},
        {"things", {"29", pWatermelon, "water melon"}, {"1", pHaybale, "bale of hay"}},
        {"numbers", {"11", pNumberBack, nullptr}, {"4", p4, "four"}},
        {"things", {"3", pSunflower, "sun flower"}, {"07", pThingsBack, nullptr}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.mode) + " \"" + row.first.value + "\" \"" + row.second.value + "\"");
        std::vector<std::string> spoken;
        // Every text sent to speech is collected in order, so the checks see both what was said
        // and its order.
        fw::seams::InterceptSpeech([&spoken](const std::string& text) { spoken.push_back(text); });
        wMain& board = OpenBoard(row.mode, "hard");
        std::vector<std::string> expectedSpeech;
        // Each value is written straight into the slot before its click, bypassing the deal. A
        // value with no face, such as "11" for numbers or "07", keeps the back and adds no speech.
        for (const auto& [slot, card] : {std::pair{0, row.first}, std::pair{1, row.second}}) {
            board.sCardFace[slot] = card.value;
            ui::Click(board.cvCard(slot));
            EXPECT_TRUE(board.cvCard(slot).Backdrop() == card.shown()) << slot;
            if (card.spoken) expectedSpeech.push_back(card.spoken);
            EXPECT_EQ(spoken, expectedSpeech) << slot;
        }
        // No row turns a matching pair, so running past the longest compare delay resolves a miss,
        // which must add no speech.
        fw::seams::AdvanceClock(kLongestCompareDelayMs);
        EXPECT_EQ(spoken, expectedSpeech) << "a miss says nothing more";
        board.Close();
    }
}

// Both cards hold the L face, so the first says ",L", the second says ",el", and the match line
// follows.
TEST_F(FaceDisplayTest, AFoundPairIsAnnouncedAfterBothNames) {
    std::vector<std::string> spoken;
    fw::seams::InterceptSpeech([&spoken](const std::string& text) { spoken.push_back(text); });
    wMain& board = OpenBoard("alphabet", "hard");
    board.sCardFace[0] = board.sCardFace[1] = "11";
    Turn(board, 0, 1);
    EXPECT_EQ(spoken, (std::vector<std::string>{",L", ",el", "It's a match!"}));
}

// The card face operations and the face values they read, which the board keeps to itself.
struct CardFaces : wMain {
    using wMain::mShowCardFace1;
    using wMain::mShowCardFace2;
    using wMain::sFirstCardFaceValue;
    using wMain::sSecondCardFaceValue;
};

// board.*&CardFaces::member works because a using-declaration keeps the member wMain's, so the
// pointer has type member-of-wMain and applies to any wMain.
TEST_F(FaceDisplayTest, ASlotWithoutACardShowsAndSaysNothing) {
    std::vector<std::string> spoken;
    fw::seams::InterceptSpeech([&spoken](const std::string& text) { spoken.push_back(text); });
    wMain& board = OpenBoard("numbers", "hard");
    // Both values are set to a real face, so only the slot being out of range can stop a picture
    // or word.
    board.*& CardFaces::sFirstCardFaceValue = board.*& CardFaces::sSecondCardFaceValue = "3";
    std::vector<fw::Picture> before;
    for (int slot = 0; slot < 16; ++slot) before.push_back(board.cvCard(slot).Backdrop());
    // Both show methods get slots below 0, at 16 and at the int32 extremes. None may throw, speak,
    // change any card's picture or request a quit.
    for (auto show : {&CardFaces::mShowCardFace1, &CardFaces::mShowCardFace2}) {
        for (std::int32_t slot : {-1, 16, INT32_MIN, INT32_MAX}) {
            SCOPED_TRACE(slot);
            EXPECT_NO_THROW((board.*show)(slot));
        }
    }
    EXPECT_TRUE(spoken.empty()) << spoken.front();
    for (int slot = 0; slot < 16; ++slot) EXPECT_TRUE(board.cvCard(slot).Backdrop() == before[slot]) << slot;
    EXPECT_FALSE(fw::QuitRequested());
}

using RevealTest = PlayTest;

// The reveal's picture tells the face by its set: in animals and things it is the letter of the
// index, where things 24 gives Y and anything from 25 up gives Z. A value with no face, or another
// set's reveal, leaves the set's back.
TEST_F(RevealTest, EachCardInPlayShowsAPictureThatTellsItsFace) {
    struct Row {
        const char* mode;
        // A pointer to a member function, so each row names the reveal to call, including a
        // mismatched one.
        void (wMain::*reveal)();
        const char* value;
        fw::Picture (*shown)();
    };
    const std::vector<Row> rows{
        {"numbers", &wMain::mTestNumberFaces, "10", p10},       {"alphabet", &wMain::mTestAlphabetFaces, "4", pE},
        {"animals", &wMain::mTestAnimalsFaces, "0", pA},        {"animals", &wMain::mTestAnimalsFaces, "25", pZ},
        {"things", &wMain::mTestThingsFaces, "24", pY},         {"things", &wMain::mTestThingsFaces, "25", pZ},
        {"things", &wMain::mTestThingsFaces, "29", pZ},         {"things", &wMain::mTestThingsFaces, "07", pThingsBack},
        {"things", &wMain::mTestNumberFaces, "3", pThingsBack},  // another set's reveal
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.mode) + " \"" + row.value + "\"");
        wMain& board = OpenBoard(row.mode, "hard");
        // Only slot 15, which hard puts in play, gets the row's value.
        board.sCardFace[15] = row.value;
        (board.*row.reveal)();
        EXPECT_TRUE(board.cvCard(15).Backdrop() == row.shown());
        board.Close();
    }
}

// Slot 0 lies outside easy's range of 4 to 11, so even with a face it keeps its picture, while
// every slot in range stops showing the back.
TEST_F(RevealTest, AnEasyGameRevealsOnlyItsPlayRange) {
    wMain& board = OpenBoard("alphabet", "easy");
    board.sCardFace[0] = "0";
    const fw::Picture outside = board.cvCard(0).Backdrop();
    board.mTestAlphabetFaces();
    EXPECT_TRUE(board.cvCard(0).Backdrop() == outside);
    for (int slot = 4; slot <= 11; ++slot) EXPECT_FALSE(board.cvCard(slot).Backdrop() == pAlphabetBack()) << slot;
    // The reveal changes pictures only and does not mark a card as turned.
    EXPECT_FALSE(board.bFirstCardClicked) << "the reveal turns no card";
}

}  // namespace
