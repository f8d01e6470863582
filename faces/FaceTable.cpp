#include "faces/FaceTable.h"

#include <array>

#include "assets/Resources.h"
#include "framework/System.h"

namespace faces {
namespace {

constexpr Face kNumbers[] = {
    {p0, "zero"}, {p1, "one"}, {p2, "two"},   {p3, "three"}, {p4, "four"}, {p5, "five"},
    {p6, "six"},  {p7, "seven"}, {p8, "eight"}, {p9, "nine"},  {p10, "ten"},
};

constexpr Face kAlphabet[] = {
    {pA, ",ay"}, {pB, ",Bee"}, {pC, ",see"}, {pD, ",Dee"}, {pE, ",E"},   {pF, ",F"},   {pG, ",Gee"},
    {pH, ",H"},  {pI, ",eye"}, {pJ, ",Jay"}, {pK, ",Kay"}, {pL, ",L"},   {pM, ",M"},   {pN, ",N"},
    {pO, ",Oh"}, {pP, ",Pea"}, {pQ, ",Q"},   {pR, ",are"}, {pS, ",S"},   {pT, ",Tea"}, {pU, ",you"},
    {pV, ",V"},  {pW, ",W"},   {pX, ",X"},   {pY, ",why"}, {pZ, ",Z"},
};

constexpr Face kAnimals[] = {
    {pAnt, "ant"},         {pBee, "bee"},         {pBluebird, "bluebird"},   {pButterfly, "butterfly"},
    {pChick, "chick"},     {pChicken, "chicken"}, {pDuck, "duck"},           {pLadybug, "ladybug"},
    {pMouse, "mouse"},     {pPig, "pig"},         {pRabbit, "rabbit"},       {pSheep, "sheep"},
    {pSkunk, "skunk"},     {pWorm, "worm"},       {pCow, "cow"},             {pHorse, "horse"},
    {pGoat, "goat"},       {pRaccoon, "raccoon"}, {pFrog, "frog"},           {pDog, "dog"},
    {pCat, "cat"},         {pRooster, "rooster"}, {pDragonfly, "dragon fly"}, {pChipmunk, "chipmunk"},
    {pGoose, "goose"},     {pGrasshopper, "grass hopper"},
};

constexpr Face kThings[] = {
    {pPumpkin, "pumpkin"},         {pHaybale, "bale of hay"},        {pMilkingStool, "stool"},
    {pSunflower, "sun flower"},    {pSackofGrain, "sack of grain"},  {pWateringCan, "watering can"},
    {pCorn, "corn"},               {pScarecrow, "scare crow"},       {pPitcherofMilk, "pitcher"},
    {pPie, "pie"},                 {pCheese, "cheese"},              {pBroccoli, "broccoli"},
    {pButter, "butter"},           {pHoe, "hoe"},                    {pRake, "rake"},
    {pShovel, "shovel"},           {pBucket, "bucket"},              {pMoon, "moon"},
    {pApple, "apple"},             {pVeggies, "vegetables"},         {pBread, "bread"},
    {pPear, "pear"},               {pEggs, "eggs"},                  {pRadishes, "radishes"},
    {pBlueberries, "blue berries"}, {pStrawberry, "strawberry"},     {pCloud, "rain cloud"},
    {pRainbow, "rainbow"},         {pSun, "sun"},                    {pWatermelon, "water melon"},
};

struct CardSet {
    std::string_view name;
    std::span<const Face> faces;
};

constexpr std::array<CardSet, 4> kCardSets{{
    {"numbers", kNumbers},
    {"alphabet", kAlphabet},
    {"animals", kAnimals},
    {"things", kThings},
}};

}  // namespace

std::span<const Face> FacesOf(std::string_view cardSet) {
    for (const CardSet& set : kCardSets)
        if (set.name == cardSet) return set.faces;
    return {};
}

std::optional<int> FaceIndexOf(std::string_view cardSet, std::string_view faceValue) {
    const int count = static_cast<int>(FacesOf(cardSet).size());
    for (int index = 0; index < count; ++index)
        if (fw::Str(index) == faceValue) return index;
    return std::nullopt;
}

}  // namespace faces
