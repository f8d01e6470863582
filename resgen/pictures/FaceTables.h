#pragma once
// The picture groups of the game; each adds the painters of its pictures to the list.
#include "resgen/pictures/Picture.h"

namespace resgen::pictures {

void AddNumberFaces(PainterList& painters);
void AddLetterFaces(PainterList& painters);
void AddAnimalFaces(PainterList& painters);
void AddThingFaces(PainterList& painters);
void AddCardBacks(PainterList& painters);
void AddTitleButtons(PainterList& painters);
void AddBackdrops(PainterList& painters);
void AddBoardArt(PainterList& painters);
void AddWindowArt(PainterList& painters);

// The painters of every picture of the game, in a fixed order.
PainterList AllPainters();

}  // namespace resgen::pictures
