#pragma once
// Faces that no emoji glyph shows exactly, drawn in the flat, rounded emoji style.
// Each draws into a 100 x 100 design square.
#include <QPainter>

namespace resgen::pictures {

void DrawChicken(QPainter& painter);
void DrawChipmunk(QPainter& painter);
void DrawDragonfly(QPainter& painter);
void DrawGrasshopper(QPainter& painter);

void DrawHoe(QPainter& painter);
void DrawRake(QPainter& painter);
void DrawShovel(QPainter& painter);
void DrawWateringCan(QPainter& painter);

void DrawButter(QPainter& painter);
void DrawHaybale(QPainter& painter);
void DrawMilkingStool(QPainter& painter);
void DrawSackOfGrain(QPainter& painter);
void DrawPitcherOfMilk(QPainter& painter);
void DrawScarecrow(QPainter& painter);

void DrawPumpkin(QPainter& painter);
void DrawRadishes(QPainter& painter);
void DrawVegetables(QPainter& painter);
void DrawEggsInNest(QPainter& painter);

void DrawRainbow(QPainter& painter);
void DrawSun(QPainter& painter);

}  // namespace resgen::pictures
