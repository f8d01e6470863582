#include "resgen/pictures/FaceTables.h"
#include "resgen/pictures/HandDrawn.h"
#include "resgen/pictures/ObjectFaces.h"

namespace resgen::pictures {

namespace {

// Hand-drawn where the font has no glyph of exactly that animal: its "cricket" is brown and is not
// a grasshopper, its chicken is a head alone, its chipmunk has a squirrel's bushy tail.
constexpr FaceArt kAnimalArt[] = {
    {"pAnt", "🐜", nullptr},
    {"pBee", "🐝", nullptr},
    {"pBluebird", "🐦", nullptr},
    {"pButterfly", "🦋", nullptr},
    {"pChick", "🐥", nullptr},
    {"pChicken", nullptr, DrawChicken},
    {"pDuck", "🦆", nullptr},
    {"pLadybug", "🐞", nullptr},
    {"pMouse", "🐭", nullptr},
    {"pPig", "🐷", nullptr},
    {"pRabbit", "🐰", nullptr},
    {"pSheep", "🐑", nullptr},
    {"pSkunk", "🦨", nullptr},
    {"pWorm", "🪱", nullptr},
    {"pCow", "🐮", nullptr},
    {"pHorse", "🐴", nullptr},
    {"pGoat", "🐐", nullptr},
    {"pRaccoon", "🦝", nullptr},
    {"pFrog", "🐸", nullptr},
    {"pDog", "🐶", nullptr},
    {"pCat", "🐱", nullptr},
    {"pRooster", "🐓", nullptr},
    {"pDragonfly", nullptr, DrawDragonfly},
    {"pChipmunk", nullptr, DrawChipmunk},
    {"pGoose", "🪿", nullptr},
    {"pGrasshopper", nullptr, DrawGrasshopper},
};

}  // namespace

void AddAnimalFaces(PainterList& painters) {
    AddObjectFaces(painters, CardSet::Animals, faces::kAnimalFaceWords, kAnimalArt);
}

}  // namespace resgen::pictures
