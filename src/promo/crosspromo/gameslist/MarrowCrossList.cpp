/*
 * Fills the rows from the games list, both when a list is announced and when the component is
 * shown, through the same method, so a list announced while it was hidden is not missed.
 */
#include "promo/crosspromo/gameslist/MarrowCrossList.h"

#include "promo/crosspromo/gameslist/CrossPromotionState.h"
#include "promo/crosspromo/gameslist/MarrowCrossViews.h"

using Marrowick::CrossPromotion::CrossPromotionState;

void MarrowCrossList::Describe(Schema<MarrowCrossList>& s) {
    s.Field("items", &MarrowCrossList::items);
}

void MarrowCrossList::OnCreate() {
    ListenWhileAlive(CrossPromotionState::SuccessGamesEvent(), &MarrowCrossList::HandleGames);
}

void MarrowCrossList::OnShown() {
    HandleGames(CrossPromotionState::games());
}

void MarrowCrossList::HandleGames(const Marrowick::CrossPromotion::GameList& games) {
    if (!games) return;
    // The shorter of the two sets the end. An unlinked row is skipped but still uses up its game:
    // with row 1 empty, row 2 shows game 2.
    for (std::size_t i = 0; i < items.size() && i < games->size(); ++i) {
        if (items[i]) items[i]->game((*games)[i]);
    }
}
