/*
 * Turns the play range face down for a new game: the score returns to zero and each slot gets the
 * set's back, is enabled, shown and redrawn.
 */
#include "app/mGlobals.h"
#include "board/wMain.h"
#include "deal/GameRules.h"
#include "framework/run/Runtime.h"

void wMain::mSetBoardForStartOfGame() {
    mGlobals::iScore = 0;
    const deal::GameRules rules = deal::RulesFor(mGlobals::sSkill);
    const deal::CardSet* cardSet = deal::CardSetNamed(mGlobals::sMode);
    for (std::int32_t slot = rules.firstSlot; slot <= rules.lastSlot; ++slot) {
        fw::Canvas& card = cvCard(slot);
        // An unknown card set keeps each card's old backdrop.
        if (cardSet) card.SetBackdrop(cardSet->back());
        card.SetEnabled(true);
        card.SetVisible(true);
        card.Refresh(true);
        fw::RuntimeBackgroundTask();
    }
}
