/*
 * Turns an announced games list into one promotion: it picks a game, downloads its picture and
 * puts it in the image, or falls back on the picture kept in the preferences. Showing is a
 * separate path: TryShowPromo polls hasBeenLoaded, which both picture paths set, and then switches
 * the panel on. The flags hasBeenLoaded, usingMemory and cancelLoad are all that links the two
 * paths.
 */
#include "promo/crosspromo/gameslist/MarrowCrossInterstatial.h"

#include "device/EngineAnalytics.h"
#include "device/Preferences.h"
#include "engine/App.h"
#include "engine/base/Base64.h"
#include "engine/widgets/Image.h"
#include "promo/crosspromo/gameslist/CrossPromotionState.h"
#include "promo/crosspromo/gameslist/MarrowCrossRules.h"
#include "promo/crosspromo/gameslist/MarrowCrossViews.h"

using Marrowick::CrossPromotion::CrossPromotionState;
using Marrowick::CrossPromotion::GameList;

namespace {

constexpr int kPictureChecks = 52;
constexpr double kPictureCheckSeconds = 0.2;

}  // namespace

void MarrowCrossInterstatial::Describe(Schema<MarrowCrossInterstatial>& s) {
    s.Field("background", &MarrowCrossInterstatial::background);
    s.Field("uiGO", &MarrowCrossInterstatial::uiGO);
    s.Field("_image", &MarrowCrossInterstatial::_image);
    s.Field("gameName", &MarrowCrossInterstatial::gameName);
    s.Field("tutorialFinishedPreferenceKey", &MarrowCrossInterstatial::tutorialFinishedPreferenceKey);
    s.Field("loadingTimeLogo", &MarrowCrossInterstatial::loadingTimeLogo);
    s.Action("ClickPromo", &MarrowCrossInterstatial::ClickPromo);
    s.Action("ClickBanner", &MarrowCrossInterstatial::ClickBanner);
    s.Action("TryShowPromo", &MarrowCrossInterstatial::TryShowPromo);
}

void MarrowCrossInterstatial::ShowCrossPromo(const std::string& shownGame) {
    Service<EngineAnalytics>().CustomEvent("Cross Promo Show", {{"Game Name", shownGame}});
}

void MarrowCrossInterstatial::ClickCrossPromo(const std::string& clickedGame) {
    Service<EngineAnalytics>().CustomEvent("Cross Promo Click", {{"Game Name", clickedGame}});
}

void MarrowCrossInterstatial::OnCreate() {
    // With either name missing the component never subscribes, so no game is picked and no picture
    // is loaded.
    if (CheckDependencies()) {
        ListenWhileShown(CrossPromotionState::SuccessGamesEvent(), &MarrowCrossInterstatial::OnGamesAreReady);
    }
}

bool MarrowCrossInterstatial::CheckDependencies() const {
    if (gameName.empty()) Log::Error("MarrowCrossInterstatial:: Add a Game Name!");
    // This is no else branch, so one run reports both names when both are missing.
    if (tutorialFinishedPreferenceKey.empty())
        Log::Error("MarrowCrossInterstatial:: There should be a Tutorial preference!");
    return !gameName.empty() && !tutorialFinishedPreferenceKey.empty();
}

void MarrowCrossInterstatial::OnGamesAreReady(const GameList& games_list) {
    Log::Info("OnGames Ready");
    if (!games_list) return;
    const std::optional<std::size_t> chosen =
        Marrowick::CrossPromotion::Rules::ChooseInterstitialGame(*games_list, gameName, Chance());
    if (!chosen) return;
    _game = (*games_list)[*chosen];
    Refresh();
}

void MarrowCrossInterstatial::Refresh() {
    // After a kept picture has been shown, later lists start no download and leave the stored link
    // as it is.
    if (!_game || usingMemory) return;
    // Clearing the flag first keeps TryShowPromo from opening the panel with the former picture
    // while the new one is on its way.
    hasBeenLoaded = false;
    // The former download must end here, or its picture could arrive late and replace that of the
    // newly picked game.
    download.Stop();
    download = StartRoutine(Marrowick::CrossPromotion::DownloadPicture(
        _game->intersitial, {this, [this](const std::optional<Bitmap>& picture) { OnPictureDownloaded(picture); }}));
    Prefs().SetString(WebLinkKey, Marrowick::CrossPromotion::StoreLink(*_game));
}

Ref<Image> MarrowCrossInterstatial::image() {
    // A linked image wins; otherwise the one on the background is looked up and remembered. A
    // failed lookup is not remembered, so the next call tries again.
    if (!_image && background) _image = background->GetComponent<Image>();
    return _image;
}

void MarrowCrossInterstatial::OnPictureDownloaded(const std::optional<Bitmap>& picture) {
    if (!picture) {
        Log::Info("No internet conection or couldn't download the image");
        ShowStoredPicture();
        return;
    }
    const Ref<Image> target = image();
    if (!target) {
        Log::Error("the interstitial has no image to show its picture in");
        return;
    }
    // The preferences take text, so the PNG bytes are stored as Base64; ShowStoredPicture undoes
    // the two steps in reverse. Nothing is stored when the download failed, so the last good
    // picture remains for offline use.
    Prefs().SetString(ImageKey, Base64::Encode(picture->EncodePng()));
    shown.Show(*target, *picture);
    hasBeenLoaded = true;
    usingMemory = false;
}

void MarrowCrossInterstatial::ShowStoredPicture() {
    if (!Prefs().HasKey(ImageKey)) return;
    const std::optional<std::string> bytes = Base64::Decode(Prefs().GetString(ImageKey));
    // Bad Base64 and bytes that are no picture both end as an empty picture and share the error
    // below. hasBeenLoaded then stays false, so the panel does not open.
    std::optional<Bitmap> picture = bytes ? Bitmap::Decode(*bytes) : std::nullopt;
    const Ref<Image> target = image();
    if (!picture || !target) {
        Log::Error("the interstitial's kept picture is unreadable, so nothing is shown");
        return;
    }
    shown.Show(*target, std::move(*picture));
    hasBeenLoaded = true;
    usingMemory = true;
}

void MarrowCrossInterstatial::ClickPromo() {
    if (!_game) return;
    ClickCrossPromo(_game->name);
    OpenStorePage(Marrowick::CrossPromotion::StoreLink(*_game));
}

void MarrowCrossInterstatial::ClickBanner(const std::string& value) {
    ClickCrossPromo(value);
}

Routine MarrowCrossInterstatial::TryShowPromo() {
    co_await Seconds{loadingTimeLogo};
    for (int check = 0; check < kPictureChecks; ++check) {
        // Cancelling is tested before the picture, so when a scene load and a picture fall into
        // the same wait, the panel stays closed.
        if (cancelLoad) co_return;
        if (hasBeenLoaded) {
            if (uiGO) uiGO->SetActive(true);
            ShowCrossPromo(_game ? _game->name : std::string{});
            co_return;
        }
        // No wait follows the last check, as nothing would be tested after it.
        if (check + 1 < kPictureChecks) co_await Seconds{kPictureCheckSeconds};
    }
}

void MarrowCrossInterstatial::OnLevelLoad(const LoadedScene&) {
    // A running TryShowPromo sees this at its next check. Nothing in this class clears the flag,
    // so a later start also ends right after the logo time.
    cancelLoad = true;
}
