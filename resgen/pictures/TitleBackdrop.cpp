// The title screen: the game's name above a dark panel for the controls, over a sunny farm.
#include "resgen/pictures/Backdrops.h"
#include "resgen/pictures/CardSets.h"
#include "resgen/pictures/Emoji.h"
#include "resgen/pictures/Lettering.h"
#include "resgen/pictures/Mascot.h"
#include "resgen/pictures/Paint.h"
#include "resgen/pictures/Palette.h"
#include "resgen/pictures/Scenery.h"

namespace resgen::pictures {

namespace {

void PaintLandscape(QPainter& painter) {
    PaintSunnySky(painter, kBackdropArea, QPointF(900, 330), 42, {{QPointF(150, 330), 60}, {QPointF(340, 320), 40}});
    PaintHill(painter, kBackdropArea, 470, 390, 420, QColor(0x9C, 0xD8, 0x6A));
    PaintBarn(painter, QRectF(720, 360, 150, 140));
    PaintHill(painter, kBackdropArea, 520, 470, 560, palette::Grass());
    PaintFence(painter, 560, 1000, 560);
    PaintHill(painter, kBackdropArea, 640, 590, 610, palette::GrassDark());
    PaintFlowerRow(painter, {.count = 14, .left = 30, .spacing = 71, .staggerRows = 3, .size = 7, .firstColour = 0});
}

void PaintAnimals(QPainter& painter) {
    DrawEmojis(painter, {{QRectF(330, 470, 110, 110), "🐄"},
                         {QRectF(470, 520, 80, 80), "🐖"},
                         {QRectF(600, 540, 70, 70), "🐑"},
                         {QRectF(700, 570, 50, 50), "🐥"},
                         {QRectF(860, 500, 90, 90), "🐓"}});
    DrawZeppik(painter, QRectF(90, 430, 150, 188));
}

// Three fanned card backs under the panel say "card game" before anyone reads a word.
void PaintFannedCards(QPainter& painter) {
    const CardSet sets[] = {CardSet::Alphabet, CardSet::Animals, CardSet::Things};
    for (int card = 0; card < 3; ++card) {
        painter.save();
        painter.translate(584 + (card - 1) * 74, 350 + (card == 1 ? -8 : 0));
        painter.rotate((card - 1) * 12);
        FillRoundedRect(painter, QRectF(-39, -35, 82, 82), 11, QColor(0, 0, 0, 50));
        PaintCardBack(painter, QRectF(-41, -41, 82, 82), sets[card]);
        painter.restore();
    }
}

void PaintControlPanel(QPainter& painter) {
    const QRectF panel = QRectF(title::kControls).adjusted(-26, -14, 26, 14);
    FillRoundedRect(painter, panel.translated(0, 5), 20, QColor(0, 0, 0, 60));
    FillRoundedRect(painter, panel, 20, palette::NightPanel(), palette::NightPanelEdge(), 4);
}

}  // namespace

void PaintTitleBackdrop(QPainter& painter) {
    PaintLandscape(painter);
    PaintAnimals(painter);
    PaintFannedCards(painter);
    PaintControlPanel(painter);
    DrawLettering(painter, QPointF(500, 42), QStringLiteral("Zeppik's"), {46, 400, 5, 2, 4});
    DrawLettering(painter, QPointF(500, 112), QStringLiteral("Dovoda Riverede Davi"), {74, 940, 6, 3, 0});
}

}  // namespace resgen::pictures
