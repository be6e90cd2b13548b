#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/object/AppState.h"
#include "engine/scene/Component.h"
#include "promo/crosspromo/CrossPromoData.h"

namespace Marrowick::CrossPromo {

class CrossPromoItem;
class CrossPromoNextAdSetup;

/// Promotes the studio's other apps, as the cross-promotion service chooses for this app and the player's age group.
/// One lives in the splash scene and survives every load; a second one removes itself.
///
/// It keeps the service's reply in the preferences for `configCacheTime` seconds and the promoted apps' pictures under
/// the data folder's "crosspromo", one folder per app. Once a reply is active it prepares, for each image size, an ad
/// by weight among the apps that are not installed, downloading its picture. A show puts a prepared ad in its view, no
/// sooner after the last than the service's spacing allows, and prepares the next. The service's address is the
/// setting `crossPromoServer`; with none, nothing is asked and nothing shows. Ids and file names from the service
/// become paths only when each is one plain name.
class CrossPromoManager : public Component {
public:
    enum class AgeGroup { Unknown = 0, Kid = 1, Adult = 2 };
    enum class AdDirection { None = 0, Top = 1, Pop = 2 };
    using ImageSize = CrossPromoMedia::ImageSize;

    static constexpr std::string_view PrefsJsonKey = "CrossPromoManager.configData";
    static constexpr std::string_view PrefsTimeKey = "CrossPromoManager.configTimeStamp";
    static constexpr std::string_view PrefsAgeGroupKey = "CrossPromoManager.configAgeGroup";
    static constexpr std::string_view PrefsLastImpressionTimeKey = "CrossPromoManager.lastImpressionTimeStamp";
    static constexpr std::string_view ContentDirectory = "crosspromo";
    /// The setting that holds the service's address.
    static constexpr std::string_view ServerSetting = "crossPromoServer";

    static void Describe(Schema<CrossPromoManager>& s);
    /// The manager made first; empty before any exists.
    static Ref<CrossPromoManager> Instance();
    /// Forgets the stored reply, its age group and the last show, without flushing.
    static void ClearCache();
    /// `<data folder>/crosspromo`.
    static std::filesystem::path StorageFolder();
    /// Makes the app's folder; the relative path "<app id>/<filename>" when the file is still to be downloaded.
    static std::optional<std::string> CheckIfMediaFileDownloaded(const std::string& appid,
                                                                 const std::string& mediaFile);
    /// One of the app's enabled media of the size, at random.
    static std::optional<CrossPromoMedia> ChooseMediaBySize(const CrossPromoPromotedApplication& app, ImageSize size);

    CrossPromoManager();
    ~CrossPromoManager() override;

    void OnCreate() override;
    void OnDestroyed() override;

    /// For an age gate that learns the group later. A group other than the stored one drops the stored reply.
    void UpdateAgeGroup(AgeGroup ageGroup);

    // Each shows the ad prepared for its size in its placement, and is true when the ad was handed to the view.
    bool ShowBanner(AdDirection direction);
    bool ShowPopup(AdDirection direction);
    bool ShowRectangle(AdDirection direction);
    bool ShowIcon(AdDirection direction);
    /// The landscape size in either orientation, under the manager.
    bool ShowFullscreen();
    /// The size that fits the screen's shape. The view moves under `newParent` and stays active until the player
    /// closes it, which raises `CrossPromoItem::OnCloseCrossPromo`.
    bool ShowFullscreen(Ref<GameObject> newParent);

    /// Seconds a stored reply stays valid.
    int configCacheTime = 3600;

private:
    void LoadConfigIfNecessary();
    Routine LoadConfig();
    void ActivateConfig(CrossPromoData configData);
    void CleanupCrossPromoStorage();
    Routine PrepareNextAd(ImageSize size);
    std::optional<CrossPromoPromotedApplication> ChooseAppForAd(ImageSize size);
    bool CheckPackageForInstall(const std::string& packageName);
    bool ShowItem(CrossPromoItem& item, ImageSize size, AdDirection direction, Ref<GameObject> newParent);
    /// Makes the view once, then shows in it; any error is logged and answers false.
    bool Show(Ref<CrossPromoItem>& view, const Ref<GameObject>& prefab, const Ref<GameObject>& anchor,
              Ref<GameObject> parent, ImageSize size, AdDirection direction, Ref<GameObject> handedParent);

    Ref<GameObject> bannerPositionTransform;
    Ref<GameObject> iconPositionTransform;
    Ref<GameObject> largeBannerPrefab;
    Ref<GameObject> popupPrefab;
    Ref<GameObject> rectanglePrefab;
    Ref<GameObject> fullscreenPrefabLandscape;
    Ref<GameObject> fullscreenPrefabPortrait;
    Ref<GameObject> iconPrefab;

    std::optional<CrossPromoCurrentApplication> _appConfig;
    std::string _cdnUrl;
    std::unique_ptr<CrossPromoNextAdSetup> _nextAdSetup;
    Ref<CrossPromoItem> _largeBanner;
    Ref<CrossPromoItem> _popup;
    Ref<CrossPromoItem> _rectangle;
    Ref<CrossPromoItem> _fullscreen;
    Ref<CrossPromoItem> _icon;
    AgeGroup _ageGroup = AgeGroup::Unknown;

    static inline PerApp<Ref<CrossPromoManager>> instance;
};

}  // namespace Marrowick::CrossPromo
