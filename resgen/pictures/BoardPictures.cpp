#include "resgen/pictures/Backdrops.h"
#include "resgen/pictures/BoardArt.h"
#include "resgen/pictures/FaceTables.h"
#include "resgen/pictures/Stopwatch.h"
#include "resgen/pictures/WindowArt.h"

namespace resgen::pictures {

void AddBackdrops(PictureList& pictures) {
    pictures.push_back({"pSplash2.BMP", QSize(1000, 700), [](QPainter& painter, const QSize&) { PaintTitleBackdrop(painter); }});
    pictures.push_back({"pMain.bmp", QSize(1000, 700), [](QPainter& painter, const QSize&) { PaintBoardBackdrop(painter); }});
}

void AddBoardArt(PictureList& pictures) {
    pictures.push_back({"pTimer.bmp", QSize(190, 243), PaintStopwatch});
    pictures.push_back({"pPlayAgainSign.bmp", QSize(419, 119), PaintPlayAgainSign});
    for (int frame = 1; frame <= 3; ++frame) {
        pictures.push_back({QStringLiteral("pCluckingChicken%1.bmp").arg(frame), QSize(240, 149),
                            [frame](QPainter& painter, const QSize& size) { PaintCluckingHen(painter, size, frame); }});
    }
}

void AddWindowArt(PictureList& pictures) {
    pictures.push_back({"pIcon.bmp", QSize(128, 128), PaintAppIcon});
    pictures.push_back({"Corvane.bmp", QSize(130, 132), PaintMakerLogo});
    pictures.push_back({"CorvaneTitle.bmp", QSize(380, 58), PaintMakerName});
    pictures.push_back({"pZeppik.bmp", QSize(129, 161), PaintMascotPortrait});
}

PictureList AllPictures() {
    PictureList pictures;
    for (auto add : {AddNumberFaces, AddLetterFaces, AddAnimalFaces, AddThingFaces, AddCardBacks, AddTitleButtons,
                     AddBackdrops, AddBoardArt, AddWindowArt})
        add(pictures);
    return pictures;
}

}  // namespace resgen::pictures
