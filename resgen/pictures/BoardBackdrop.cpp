// The board: a calm felt table for the cards, dark plates for the yellow score and guess counts.
#include "resgen/pictures/Backdrops.h"
#include "resgen/pictures/Emoji.h"
#include "resgen/pictures/Hen.h"
#include "resgen/pictures/Lettering.h"
#include "resgen/pictures/Paint.h"
#include "resgen/pictures/Palette.h"
#include "resgen/pictures/Scenery.h"

namespace resgen::pictures {

namespace {

// The hen of the chicken card, standing on the grass in front of the cow.
void PaintHenOnTheGrass(QPainter& painter) {
    painter.save();
    painter.translate(74, 562);
    painter.scale(0.5, 0.5);
    DrawHen(painter, {0, 0, 0}, 1.6);
    painter.restore();
}

void PaintSurroundings(QPainter& painter) {
    PaintSunnySky(painter, kBackdropArea, QPointF(905, 70), 36, {{QPointF(100, 40), 40}, {QPointF(880, 200), 34}});
    PaintHill(painter, kBackdropArea, 560, 500, 540, QColor(0x9C, 0xD8, 0x6A));
    PaintHill(painter, kBackdropArea, 640, 610, 625, palette::Grass());
    PaintFlowerRow(painter, {.count = 4, .left = 26, .spacing = 46, .staggerRows = 2, .size = 10, .firstColour = 2});
    DrawEmoji(painter, QRectF(40, 440, 130, 130), QStringLiteral("🐄"));
    PaintHenOnTheGrass(painter);
}

void PaintCountPlate(QPainter& painter, const QRect& label, const QString& caption, int firstColour) {
    // small corners keep the whole label rectangle on plain dark ground
    const QRectF plate = QRectF(label).adjusted(-6, -6, 6, 6);
    FillRoundedRect(painter, plate.translated(0, 4), 8, QColor(0, 0, 0, 60));
    FillRoundedRect(painter, plate, 8, palette::NightPanel(), palette::Gold(), 4);
    DrawLettering(painter, QPointF(plate.center().x(), plate.top() - 26), caption,
                  {38, plate.width() + 10, 4, 1.5, firstColour});
}

void PaintTable(QPainter& painter) {
    // the wooden rim stays clear of the count plates on both sides
    const QRectF felt = QRectF(board::kCardGrid).adjusted(-7, -7, 7, 7);
    FillRoundedRect(painter, felt.adjusted(-4, -4, 4, 9), 20, QColor(0, 0, 0, 50));
    FillRoundedRect(painter, felt.adjusted(-4, -4, 4, 4), 18, QColor(0xA8, 0x6B, 0x32), QColor(0x6D, 0x43, 0x1A), 2.5);
    FillRoundedRect(painter, felt, 18, palette::Felt(), palette::FeltEdge(), 3);
}

}  // namespace

void PaintBoardBackdrop(QPainter& painter) {
    PaintSurroundings(painter);
    PaintTable(painter);
    PaintCountPlate(painter, board::kScoreLabel, QStringLiteral("Score"), 0);
    PaintCountPlate(painter, board::kGuessesLabel, QStringLiteral("Guesses"), 3);
}

}  // namespace resgen::pictures
