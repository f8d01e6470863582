#include <string>

#include "resgen/pictures/Backdrops.h"
#include "resgen/pictures/BoardArt.h"
#include "resgen/pictures/FaceTables.h"
#include "resgen/pictures/Stopwatch.h"
#include "resgen/pictures/WindowArt.h"

namespace resgen::pictures {

void AddBackdrops(PainterList& painters) {
    painters.push_back({"pSplash2", [](QPainter& painter, const QSize&) { PaintTitleBackdrop(painter); }});
    painters.push_back({"pMain", [](QPainter& painter, const QSize&) { PaintBoardBackdrop(painter); }});
}

void AddBoardArt(PainterList& painters) {
    painters.push_back({"pTimer", PaintStopwatch});
    painters.push_back({"pPlayAgainSign", PaintPlayAgainSign});
    for (int frame = 1; frame <= 3; ++frame) {
        painters.push_back({"pCluckingChicken" + std::to_string(frame),
                            [frame](QPainter& painter, const QSize& size) { PaintCluckingHen(painter, size, frame); }});
    }
}

void AddWindowArt(PainterList& painters) {
    painters.push_back({"pIcon", PaintAppIcon});
    painters.push_back({"Corvane", PaintMakerLogo});
    painters.push_back({"CorvaneTitle", PaintMakerName});
    painters.push_back({"pZeppik", PaintMascotPortrait});
}

PainterList AllPainters() {
    PainterList painters;
    for (auto add : {AddNumberFaces, AddLetterFaces, AddAnimalFaces, AddThingFaces, AddCardBacks, AddTitleButtons,
                     AddBackdrops, AddBoardArt, AddWindowArt})
        add(painters);
    return painters;
}

}  // namespace resgen::pictures
