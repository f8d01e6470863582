#include "resgen/pictures/FaceTables.h"
#include "resgen/pictures/HandDrawn.h"
#include "resgen/pictures/ObjectFaces.h"

namespace resgen::pictures {

namespace {

// In face-index order; captions are the spoken words. Hand-drawn where no glyph shows exactly
// that thing (the font's pumpkin is a carved lantern, its chair is no stool) or where a glyph
// looks like another card (its butter is a yellow block like the cheese, its sun has petals like
// the sunflower, its rainbow is a cut-off quarter).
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
    {"pButter", "butter", nullptr, DrawButter},
    {"pHoe", "hoe", nullptr, DrawHoe},
    {"pRake", "rake", nullptr, DrawRake},
    {"pShovel", "shovel", nullptr, DrawShovel},
    {"pBucket", "bucket", "🪣", nullptr},
    {"pMoon", "moon", "🌙", nullptr},
    {"pApple", "apple", "🍎", nullptr},
    {"pVeggies", "vegetables", nullptr, DrawVegetables},
    {"pBread", "bread", "🍞", nullptr},
    {"pPear", "pear", "🍐", nullptr},
    {"pEggs", "eggs", nullptr, DrawEggsInNest},
    {"pRadishes", "radishes", nullptr, DrawRadishes},
    {"pBlueberries", "blueberries", "🫐", nullptr},
    {"pStrawberry", "strawberry", "🍓", nullptr},
    {"pCloud", "rain cloud", "🌧", nullptr},
    {"pRainbow", "rainbow", nullptr, DrawRainbow},
    {"pSun", "sun", nullptr, DrawSun},
    {"pWatermelon", "watermelon", "🍉", nullptr},
};

}  // namespace

void AddThingFaces(PictureList& pictures) { AddObjectFaces(pictures, CardSet::Things, kThings); }

}  // namespace resgen::pictures
