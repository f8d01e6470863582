// Easy, Hard and Begin: a coloured button with a word and a sign a child knows (stars, a play arrow).
#include "resgen/pictures/Buttons.h"
#include "resgen/pictures/FaceTables.h"
#include "resgen/pictures/Paint.h"
#include "resgen/pictures/Palette.h"

namespace resgen::pictures {

namespace {

struct TitleButton {
    const char* normalName;
    const char* chosenName;
    QColor colour;
    const char* word;
    int stars;       // difficulty stars under the word
    bool playArrow;  // the Begin button shows a play arrow instead
};

const TitleButton kTitleButtons[] = {
    {"pEasy", "pEasydepressed", QColor(0x1E, 0xA7, 0xE8), "Easy", 1, false},
    {"pHard", "pHarddepressed", QColor(0xF4, 0x51, 0x1E), "Hard", 2, false},
    {"pStart", "pStartdepressed", QColor(0x2E, 0xA8, 0x3E), "Go!", 0, true},
};

void PaintPlayArrow(QPainter& painter, const QRectF& area) {
    const qreal left = area.left() + area.width() * 0.2;
    // the white rim rounds the corners
    FillPath(painter, PolygonPath({{left, area.top()}, {area.right(), area.center().y()}, {left, area.bottom()}}),
             Qt::white, Qt::white, 4);
}

void PaintTitleButton(QPainter& painter, const TitleButton& button, ButtonState state) {
    const QRectF content = PaintButtonBase(painter, state);
    const QColor colour = state == ButtonState::Chosen ? Mix(button.colour, Qt::black, 0.12) : button.colour;
    FillRoundedRect(painter, content, 9, colour, Mix(button.colour, Qt::black, 0.4), 2);
    const QColor edge = Mix(button.colour, Qt::black, 0.45);
    const qreal x = content.left(), y = content.top(), w = content.width(), h = content.height();
    if (button.playArrow) {
        PaintPlayArrow(painter, QRectF(x + w * 0.3, y + h * 0.1, w * 0.42, h * 0.48));
        DrawCentredText(painter, QRectF(x, y + h * 0.62, w, h * 0.34), button.word, h * 0.3, Qt::white, edge, 1.5);
    } else {
        DrawCentredText(painter, QRectF(x, y + h * 0.08, w, h * 0.46), button.word, h * 0.33, Qt::white, edge, 1.5);
        const qreal gap = w * 0.32;
        const qreal firstX = x + w / 2 - gap * (button.stars - 1) / 2;
        for (int star = 0; star < button.stars; ++star) {
            const QPointF centre(firstX + star * gap, y + h * 0.74);
            FillPath(painter, StarPath(centre, h * 0.17, h * 0.075), palette::Gold(), edge, 1.5);
        }
    }
    if (state == ButtonState::Chosen) PaintChosenShine(painter, content);
}

}  // namespace

void AddTitleButtons(PainterList& painters) {
    for (const TitleButton& button : kTitleButtons) {
        for (const auto& [name, state] :
             {std::pair{button.normalName, ButtonState::Raised}, std::pair{button.chosenName, ButtonState::Chosen}}) {
            painters.push_back({name, [&button, state](QPainter& painter, const QSize&) {
                                    PaintTitleButton(painter, button, state);
                                }});
        }
    }
}

}  // namespace resgen::pictures
