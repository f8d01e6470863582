#pragma once
// Animal and thing cards: one picture, centred, with its spoken word as a small caption.
#include <span>

#include "resgen/pictures/CardSets.h"
#include "resgen/pictures/Picture.h"

namespace resgen::pictures {

// Draws in a 100 x 100 design square.
using ArtRoutine = void (*)(QPainter&);

struct ObjectFace {
    const char* pictureName;
    const char* caption;
    const char* emoji;  // used when art is null
    ArtRoutine art;
};

void AddObjectFaces(PictureList& pictures, CardSet set, std::span<const ObjectFace> faces);

}  // namespace resgen::pictures
