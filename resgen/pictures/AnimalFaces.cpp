#include "resgen/pictures/FaceTables.h"
#include "resgen/pictures/HandDrawn.h"
#include "resgen/pictures/ObjectFaces.h"

namespace resgen::pictures {

namespace {

// In face-index order. Hand-drawn where the font has no glyph of exactly that animal: its
// "cricket" is brown and is not a grasshopper, its chicken is a head alone, its chipmunk has a
// squirrel's bushy tail.
constexpr ObjectFace kAnimals[] = {
    {"pAnt", "ant", "🐜", nullptr},
    {"pBee", "bee", "🐝", nullptr},
    {"pBluebird", "bluebird", "🐦", nullptr},
    {"pButterfly", "butterfly", "🦋", nullptr},
    {"pChick", "chick", "🐥", nullptr},
    {"pChicken", "chicken", nullptr, DrawChicken},
    {"pDuck", "duck", "🦆", nullptr},
    {"pLadybug", "ladybug", "🐞", nullptr},
    {"pMouse", "mouse", "🐭", nullptr},
    {"pPig", "pig", "🐷", nullptr},
    {"pRabbit", "rabbit", "🐰", nullptr},
    {"pSheep", "sheep", "🐑", nullptr},
    {"pSkunk", "skunk", "🦨", nullptr},
    {"pWorm", "worm", "🪱", nullptr},
    {"pCow", "cow", "🐮", nullptr},
    {"pHorse", "horse", "🐴", nullptr},
    {"pGoat", "goat", "🐐", nullptr},
    {"pRaccoon", "raccoon", "🦝", nullptr},
    {"pFrog", "frog", "🐸", nullptr},
    {"pDog", "dog", "🐶", nullptr},
    {"pCat", "cat", "🐱", nullptr},
    {"pRooster", "rooster", "🐓", nullptr},
    {"pDragonfly", "dragonfly", nullptr, DrawDragonfly},
    {"pChipmunk", "chipmunk", nullptr, DrawChipmunk},
    {"pGoose", "goose", "🪿", nullptr},
    {"pGrasshopper", "grasshopper", nullptr, DrawGrasshopper},
};

}  // namespace

void AddAnimalFaces(PictureList& pictures) { AddObjectFaces(pictures, CardSet::Animals, kAnimals); }

}  // namespace resgen::pictures
