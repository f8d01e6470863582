#pragma once
// The picture groups of the game; each adds its pictures to the list.
#include "resgen/pictures/Picture.h"

namespace resgen::pictures {

void AddNumberFaces(PictureList& pictures);
void AddLetterFaces(PictureList& pictures);
void AddAnimalFaces(PictureList& pictures);
void AddThingFaces(PictureList& pictures);
void AddCardBacks(PictureList& pictures);
void AddTitleButtons(PictureList& pictures);
void AddBackdrops(PictureList& pictures);
void AddBoardArt(PictureList& pictures);
void AddWindowArt(PictureList& pictures);

// Every picture of the game, in a fixed order.
PictureList AllPictures();

}  // namespace resgen::pictures
