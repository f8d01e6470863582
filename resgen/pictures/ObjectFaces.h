#pragma once
// Animal and thing cards: one picture, centred, with the face's caption under it.
#include <span>

#include "faces/FaceList.h"
#include "resgen/pictures/CardSets.h"
#include "resgen/pictures/Picture.h"

namespace resgen::pictures {

// Draws in a 100 x 100 design square.
using ArtRoutine = void (*)(QPainter&);

// How a face's picture is drawn: a glyph of the emoji font, or by hand where no glyph will do.
struct FaceArt {
    const char* picture;  // the face's picture name
    const char* emoji;    // used when art is null
    ArtRoutine art;
};

// A painter for each face that has its art; a face without art gets none, which the catalogue
// check reports.
void AddObjectFaces(PainterList& painters, CardSet set, std::span<const faces::FaceWords> faces,
                    std::span<const FaceArt> art);

}  // namespace resgen::pictures
