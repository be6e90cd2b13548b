#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "promo/crosspromo/gameslist/MarrowCrossPicture.h"
#include "promo/crosspromo/gameslist/MarrowGames.h"

/// Three banners of the studio's other games from the older games list, each with its promo picture; a banner's
/// image shows once its picture has come, and one that the list cannot fill stays off. A tap only reports which game
/// was tapped. It hears every announced list while it exists, and takes the kept one each time it is shown.
class MarrowCrossPromo : public Component {
public:
    static constexpr std::size_t kBannerCount = 3;

    static void Describe(Schema<MarrowCrossPromo>& s);

    void OnCreate() override;
    void OnShown() override;

    void HandleGames(const Marrowick::CrossPromotion::GameList& games);
    /// For the banners' buttons: sends "Banner Promo Click" with the banner's game.
    void ClickBannerPromo(int value);

    /// This game's name as the list writes it, so that it is never promoted to itself.
    std::string gameName;

private:
    void ShowBanner(std::size_t banner, const Marrowick::CrossPromotion::MarrowGame& game);
    void Apply(std::size_t banner, const std::optional<Bitmap>& picture);

    std::vector<Ref<GameObject>> banners;
    std::array<std::string, kBannerCount> gameNames;
    std::array<Marrowick::CrossPromotion::ShownPicture, kBannerCount> pictures;
    std::array<RoutineHandle, kBannerCount> downloads;
};
