#include "resgen/pictures/FaceTables.h"
#include "resgen/pictures/HandDrawn.h"
#include "resgen/pictures/ObjectFaces.h"

namespace resgen::pictures {

namespace {

// Hand-drawn where no glyph shows exactly that thing (the font's pumpkin is a carved lantern, its
// chair is no stool) or where a glyph looks like another card (its butter is a yellow block like
// the cheese, its sun has petals like the sunflower, its rainbow is a cut-off quarter).
constexpr FaceArt kThingArt[] = {
    {"pPumpkin", nullptr, DrawPumpkin},
    {"pHaybale", nullptr, DrawHaybale},
    {"pMilkingStool", nullptr, DrawMilkingStool},
    {"pSunflower", "🌻", nullptr},
    {"pSackofGrain", nullptr, DrawSackOfGrain},
    {"pWateringCan", nullptr, DrawWateringCan},
    {"pCorn", "🌽", nullptr},
    {"pScarecrow", nullptr, DrawScarecrow},
    {"pPitcherofMilk", nullptr, DrawPitcherOfMilk},
    {"pPie", "🥧", nullptr},
    {"pCheese", "🧀", nullptr},
    {"pBroccoli", "🥦", nullptr},
    {"pButter", nullptr, DrawButter},
    {"pHoe", nullptr, DrawHoe},
    {"pRake", nullptr, DrawRake},
    {"pShovel", nullptr, DrawShovel},
    {"pBucket", "🪣", nullptr},
    {"pMoon", "🌙", nullptr},
    {"pApple", "🍎", nullptr},
    {"pVeggies", nullptr, DrawVegetables},
    {"pBread", "🍞", nullptr},
    {"pPear", "🍐", nullptr},
    {"pEggs", nullptr, DrawEggsInNest},
    {"pRadishes", nullptr, DrawRadishes},
    {"pBlueberries", "🫐", nullptr},
    {"pStrawberry", "🍓", nullptr},
    {"pCloud", "🌧", nullptr},
    {"pRainbow", nullptr, DrawRainbow},
    {"pSun", nullptr, DrawSun},
    {"pWatermelon", "🍉", nullptr},
};

}  // namespace

void AddThingFaces(PainterList& painters) {
    AddObjectFaces(painters, CardSet::Things, faces::kThingFaceWords, kThingArt);
}

}  // namespace resgen::pictures
