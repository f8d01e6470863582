#pragma once
// The faces of the four card sets, in face-index order: the name of the face's picture and the
// word spoken for it, exactly as the speech gets it. An animal or a thing whose picture carries a
// caption that reads otherwise than the word has it as a third entry: a compound name is given
// as two words, and written as the one word a child learns to read, which is also how the speech
// says it. One list serves the face table, the resource generator and their tests.

#define MATCHGAME_NUMBER_FACES(X) \
    X(p0, "zero") \
    X(p1, "one") \
    X(p2, "two") \
    X(p3, "three") \
    X(p4, "four") \
    X(p5, "five") \
    X(p6, "six") \
    X(p7, "seven") \
    X(p8, "eight") \
    X(p9, "nine") \
    X(p10, "ten")

// Each word begins with the comma that makes the speech say the letter's name.
#define MATCHGAME_ALPHABET_FACES(X) \
    X(pA, ",ay") \
    X(pB, ",Bee") \
    X(pC, ",see") \
    X(pD, ",Dee") \
    X(pE, ",E") \
    X(pF, ",F") \
    X(pG, ",Gee") \
    X(pH, ",H") \
    X(pI, ",eye") \
    X(pJ, ",Jay") \
    X(pK, ",Kay") \
    X(pL, ",L") \
    X(pM, ",M") \
    X(pN, ",N") \
    X(pO, ",Oh") \
    X(pP, ",Pea") \
    X(pQ, ",Q") \
    X(pR, ",are") \
    X(pS, ",S") \
    X(pT, ",Tea") \
    X(pU, ",you") \
    X(pV, ",V") \
    X(pW, ",W") \
    X(pX, ",X") \
    X(pY, ",why") \
    X(pZ, ",Z")

#define MATCHGAME_ANIMAL_FACES(X) \
    X(pAnt, "ant") \
    X(pBee, "bee") \
    X(pBluebird, "bluebird") \
    X(pButterfly, "butterfly") \
    X(pChick, "chick") \
    X(pChicken, "chicken") \
    X(pDuck, "duck") \
    X(pLadybug, "ladybug") \
    X(pMouse, "mouse") \
    X(pPig, "pig") \
    X(pRabbit, "rabbit") \
    X(pSheep, "sheep") \
    X(pSkunk, "skunk") \
    X(pWorm, "worm") \
    X(pCow, "cow") \
    X(pHorse, "horse") \
    X(pGoat, "goat") \
    X(pRaccoon, "raccoon") \
    X(pFrog, "frog") \
    X(pDog, "dog") \
    X(pCat, "cat") \
    X(pRooster, "rooster") \
    X(pDragonfly, "dragon fly", "dragonfly") \
    X(pChipmunk, "chipmunk") \
    X(pGoose, "goose") \
    X(pGrasshopper, "grass hopper", "grasshopper")

#define MATCHGAME_THING_FACES(X) \
    X(pPumpkin, "pumpkin") \
    X(pHaybale, "bale of hay") \
    X(pMilkingStool, "stool") \
    X(pSunflower, "sun flower", "sunflower") \
    X(pSackofGrain, "sack of grain") \
    X(pWateringCan, "watering can") \
    X(pCorn, "corn") \
    X(pScarecrow, "scare crow", "scarecrow") \
    X(pPitcherofMilk, "pitcher") \
    X(pPie, "pie") \
    X(pCheese, "cheese") \
    X(pBroccoli, "broccoli") \
    X(pButter, "butter") \
    X(pHoe, "hoe") \
    X(pRake, "rake") \
    X(pShovel, "shovel") \
    X(pBucket, "bucket") \
    X(pMoon, "moon") \
    X(pApple, "apple") \
    X(pVeggies, "vegetables") \
    X(pBread, "bread") \
    X(pPear, "pear") \
    X(pEggs, "eggs") \
    X(pRadishes, "radishes") \
    X(pBlueberries, "blue berries", "blueberries") \
    X(pStrawberry, "strawberry") \
    X(pCloud, "rain cloud") \
    X(pRainbow, "rainbow") \
    X(pSun, "sun") \
    X(pWatermelon, "water melon", "watermelon")

namespace faces {

// A face as the list writes it, for code that has no picture accessors: the resource generator
// and its tests.
struct FaceWords {
    const char* picture;
    const char* spoken;
    const char* written = nullptr;  // where the picture's caption reads otherwise

    constexpr const char* Caption() const { return written ? written : spoken; }
};

#define MATCHGAME_FACE_WORDS(picture, spoken, ...) FaceWords{#picture, spoken __VA_OPT__(, __VA_ARGS__)},
inline constexpr FaceWords kNumberFaceWords[] = {MATCHGAME_NUMBER_FACES(MATCHGAME_FACE_WORDS)};
inline constexpr FaceWords kAlphabetFaceWords[] = {MATCHGAME_ALPHABET_FACES(MATCHGAME_FACE_WORDS)};
inline constexpr FaceWords kAnimalFaceWords[] = {MATCHGAME_ANIMAL_FACES(MATCHGAME_FACE_WORDS)};
inline constexpr FaceWords kThingFaceWords[] = {MATCHGAME_THING_FACES(MATCHGAME_FACE_WORDS)};
#undef MATCHGAME_FACE_WORDS

}  // namespace faces
