#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "promo/crosspromo/gameslist/MarrowCrossPicture.h"
#include "promo/crosspromo/gameslist/MarrowGames.h"

class Image;
struct LoadedScene;

/// A full-screen promotion of one game of the older games list. When a list is announced it picks a game (see
/// `Rules::ChooseInterstitialGame`), downloads its picture and keeps the last one in the preferences, so that it can
/// show offline; once it has shown a kept picture it stays with it and with its link for the rest of the run.
/// `TryShowPromo` shows it when the picture is there; nothing in the game starts that yet.
class MarrowCrossInterstatial : public Component {
public:
    static constexpr std::string_view WebLinkKey = "WebLink";
    static constexpr std::string_view ImageKey = "ImgIntersitial";

    static void Describe(Schema<MarrowCrossInterstatial>& s);
    /// The analytics events of a show and of a tap.
    static void ShowCrossPromo(const std::string& shownGame);
    static void ClickCrossPromo(const std::string& clickedGame);

    void OnCreate() override;

    /// Both names are needed; each one missing is logged.
    bool CheckDependencies() const;
    void OnGamesAreReady(const Marrowick::CrossPromotion::GameList& games_list);
    /// For its play button: reports the tap and opens the game's store page.
    void ClickPromo();
    /// For other buttons: reports a tap on the named game.
    void ClickBanner(const std::string& value);
    /// Waits for the logo, then up to about ten seconds for the picture, and shows the promotion if it came.
    Routine TryShowPromo();
    void OnLevelLoad(const LoadedScene& scene);

    /// This game's name as the list writes it, so that it is not promoted to itself.
    std::string gameName;
    /// The stored flag of the finished tutorial that is to guard the promotion.
    std::string tutorialFinishedPreferenceKey;
    float loadingTimeLogo = 2.1f;

    bool hasBeenLoaded = false;
    bool cancelLoad = false;
    bool usingMemory = false;

private:
    void Refresh();
    Ref<Image> image();
    void OnPictureDownloaded(const std::optional<Bitmap>& picture);
    void ShowStoredPicture();

    Ref<GameObject> background;
    Ref<GameObject> uiGO;
    Ref<Image> _image;
    std::optional<Marrowick::CrossPromotion::MarrowGame> _game;
    Marrowick::CrossPromotion::ShownPicture shown;
    RoutineHandle download;
};
