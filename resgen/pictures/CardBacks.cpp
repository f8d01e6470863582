// The four card backs and the title-screen buttons that show each set's back small.
#include "resgen/pictures/Buttons.h"
#include "resgen/pictures/CardSets.h"
#include "resgen/pictures/FaceTables.h"
#include "resgen/pictures/Palette.h"

namespace resgen::pictures {

namespace {

void PaintFullBack(QPainter& painter, CardSet set) {
    painter.fillRect(QRect(0, 0, kCardSide, kCardSide), palette::Felt());
    PaintCardBack(painter, QRectF(0, 0, kCardSide, kCardSide), set);
}

void PaintSetButton(QPainter& painter, CardSet set, ButtonState state) {
    const QRectF content = PaintButtonBase(painter, state);
    PaintCardBack(painter, content, set);
    if (state == ButtonState::Chosen) PaintChosenShine(painter, content);
}

}  // namespace

void AddCardBacks(PainterList& painters) {
    for (const CardSetStyle& style : CardSetStyles()) {
        const CardSet set = style.set;
        painters.push_back({style.backName, [set](QPainter& painter, const QSize&) { PaintFullBack(painter, set); }});
        for (const auto& [name, state] : {std::pair{style.buttonName, ButtonState::Raised},
                                          std::pair{style.chosenButtonName, ButtonState::Chosen}}) {
            painters.push_back(
                {name, [set, state](QPainter& painter, const QSize&) { PaintSetButton(painter, set, state); }});
        }
    }
}

}  // namespace resgen::pictures
