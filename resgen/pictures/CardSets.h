#pragma once
// The four card sets: each has one colour scheme shared by its faces, its back and its title button.
#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <array>

namespace resgen::pictures {

enum class CardSet { Numbers, Alphabet, Animals, Things };

enum class BackPattern { Dots, Stars, Paws, Flowers };

struct CardSetStyle {
    CardSet set;
    const char* backName;          // the card back
    const char* buttonName;        // the title-screen button
    const char* chosenButtonName;  // the same button while it is the chosen set
    QColor main;
    QColor light;  // pattern on the back
    QColor tint;   // paper of the faces
    BackPattern pattern;
};

const std::array<CardSetStyle, 4>& CardSetStyles();
const CardSetStyle& StyleOf(CardSet set);

constexpr int kCardSide = 124;

// The card's paper and border on the board's felt; corners are felt so the square picture looks round.
void PaintFaceCard(QPainter& painter, CardSet set);

// The back design drawn into card (any size; it is drawn in a 100-unit design square).
void PaintCardBack(QPainter& painter, const QRectF& card, CardSet set);

}  // namespace resgen::pictures
