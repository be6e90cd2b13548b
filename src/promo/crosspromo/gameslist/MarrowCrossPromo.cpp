/*
 * Spreads the games of a list over three banners and downloads a picture for each. A banner's
 * number is the common index into its object, game name, picture and download, so these must stay
 * in step. Lists arrive by event or when the component is shown, and each one draws the banners
 * anew.
 */
#include "promo/crosspromo/gameslist/MarrowCrossPromo.h"

#include "device/EngineAnalytics.h"
#include "engine/App.h"
#include "engine/widgets/Image.h"
#include "promo/crosspromo/gameslist/CrossPromotionState.h"
#include "promo/crosspromo/gameslist/MarrowCrossRules.h"

using Marrowick::CrossPromotion::CrossPromotionState;
using Marrowick::CrossPromotion::GameList;
using Marrowick::CrossPromotion::MarrowGame;

namespace {

constexpr std::string_view kMissingGameName = "MarrowCrossInterstatial:: Add a Game Name!";

}  // namespace

void MarrowCrossPromo::Describe(Schema<MarrowCrossPromo>& s) {
    s.Field("banners", &MarrowCrossPromo::banners);
    s.Field("gameName", &MarrowCrossPromo::gameName);
    s.Action("ClickBannerPromo", &MarrowCrossPromo::ClickBannerPromo);
}

void MarrowCrossPromo::OnCreate() {
    ListenWhileAlive(CrossPromotionState::SuccessGamesEvent(), &MarrowCrossPromo::HandleGames);
}

void MarrowCrossPromo::OnShown() {
    // An empty name is only logged. The draw still runs, but it can then no longer tell this game
    // from the others.
    if (gameName.empty()) Log::Error("{}", kMissingGameName);
    HandleGames(CrossPromotionState::games());
}

void MarrowCrossPromo::HandleGames(const GameList& games) {
    if (!games) return;
    const auto chosen = Marrowick::CrossPromotion::Rules::DrawPromoBanners(*games, gameName, Chance());
    for (std::size_t banner = 0; banner < kBannerCount; ++banner) {
        if (chosen[banner]) {
            ShowBanner(banner, (*games)[*chosen[banner]]);
            continue;
        }
        // A download still running would enable the image again when its picture came, so it is
        // stopped before the banner is switched off.
        downloads[banner].Stop();
        gameNames[banner].clear();
        // The linked objects come from the scene and may be fewer than three, whereas the arrays
        // always have three places.
        if (banner < banners.size() && banners[banner]) {
            if (const Ref<Image> image = banners[banner]->GetComponent<Image>()) image->SetEnabled(false);
        }
    }
}

void MarrowCrossPromo::ShowBanner(std::size_t banner, const MarrowGame& game) {
    if (banner >= banners.size() || !banners[banner]) {
        Log::Error("the three-banner promo has no banner {}", banner);
        return;
    }
    Log::Info("{}", game.crossPromo);
    gameNames[banner] = game.name;
    // A new list can come while the former picture is still loading; stopping that download keeps
    // the old game's picture from landing on this banner.
    downloads[banner].Stop();
    downloads[banner] = StartRoutine(Marrowick::CrossPromotion::DownloadPicture(
        game.crossPromo, {this, [this, banner](const std::optional<Bitmap>& picture) { Apply(banner, picture); }}));
}

void MarrowCrossPromo::Apply(std::size_t banner, const std::optional<Bitmap>& picture) {
    // The index needs no range check, as ShowBanner starts a download only for a banner that
    // exists.
    const Ref<Image> image = banners[banner] ? banners[banner]->GetComponent<Image>() : Ref<Image>();
    // A failed download leaves the image as it was, with its former picture if it had one.
    if (!picture || !image) return;
    pictures[banner].Show(*image, *picture);
}

void MarrowCrossPromo::ClickBannerPromo(int value) {
    // The sign is tested first because a negative number turns into a huge one when cast to an
    // unsigned type. Valid values are 0 to 2.
    if (value < 0 || static_cast<std::size_t>(value) >= kBannerCount) {
        Log::Error("the three-banner promo has no banner {}", value);
        return;
    }
    Service<EngineAnalytics>().CustomEvent("Banner Promo Click", {{"Game Name", gameNames[value]}});
}
