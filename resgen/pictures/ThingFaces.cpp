#include "resgen/pictures/FaceTables.h"
#include "resgen/pictures/HandDrawn.h"
#include "resgen/pictures/ObjectFaces.h"

namespace resgen::pictures {

namespace {

// In face-index order; captions are the spoken words. Hand-drawn where no glyph shows exactly
// that thing (the font's pumpkin is a carved lantern, its chair is no stool).
constexpr ObjectFace kThings[] = {
    {"pPumpkin", "pumpkin", nullptr, DrawPumpkin},
    {"pHaybale", "bale of hay", nullptr, DrawHaybale},
    {"pMilkingStool", "stool", nullptr, DrawMilkingStool},
    {"pSunflower", "sunflower", "🌻", nullptr},
    {"pSackofGrain", "sack of grain", nullptr, DrawSackOfGrain},
    {"pWateringCan", "watering can", nullptr, DrawWateringCan},
    {"pCorn", "corn", "🌽", nullptr},
    {"pScarecrow", "scarecrow", nullptr, DrawScarecrow},
    {"pPitcherofMilk", "pitcher", nullptr, DrawPitcherOfMilk},
    {"pPie", "pie", "🥧", nullptr},
    {"pCheese", "cheese", "🧀", nullptr},
    {"pBroccoli", "broccoli", "🥦", nullptr},
    {"pButter", "butter", "🧈", nullptr},
    {"pHoe", "hoe", nullptr, DrawHoe},
    {"pRake", "rake", nullptr, DrawRake},
    {"pShovel", "shovel", nullptr, DrawShovel},
    {"pBucket", "bucket", "🪣", nullptr},
    {"pMoon", "moon", "🌙", nullptr},
    {"pApple", "apple", "🍎", nullptr},
    {"pVeggies", "vegetables", nullptr, DrawVegetableBasket},
    {"pBread", "bread", "🍞", nullptr},
    {"pPear", "pear", "🍐", nullptr},
    {"pEggs", "eggs", nullptr, DrawEggsInNest},
    {"pRadishes", "radishes", nullptr, DrawRadishes},
    {"pBlueberries", "blueberries", "🫐", nullptr},
    {"pStrawberry", "strawberry", "🍓", nullptr},
    {"pCloud", "rain cloud", "🌧", nullptr},
    {"pRainbow", "rainbow", "🌈", nullptr},
    {"pSun", "sun", "☀️", nullptr},
    {"pWatermelon", "watermelon", "🍉", nullptr},
};

}  // namespace

void AddThingFaces(PictureList& pictures) { AddObjectFaces(pictures, CardSet::Things, kThings); }

}  // namespace resgen::pictures
