#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "promo/crosspromo/gameslist/MarrowGames.h"

class MarrowCrossGameObject;

/// Rows of the older games list: row i shows game i, as far as both go; rows beyond the list keep what they showed.
/// It hears every announced list while it exists, and takes the kept one each time it is shown.
class MarrowCrossList : public Component {
public:
    static void Describe(Schema<MarrowCrossList>& s);

    void OnCreate() override;
    void OnShown() override;

    void HandleGames(const Marrowick::CrossPromotion::GameList& games);

private:
    std::vector<Ref<MarrowCrossGameObject>> items;
};
