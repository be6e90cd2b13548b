#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/object/AppState.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"
#include "promo/crosspromo/CrossPromoManager.h"

class Animator;
class Image;
class Sprite;

namespace Marrowick::CrossPromo {

/// One placement's view of a promoted app. It shows the ad's picture from the media folder, enters with the animation
/// its direction names (or at once), reports the impression, opens the app's page when tapped, and leaves with the
/// exit animation it entered with. Only a view that entered without one raises `OnCloseCrossPromo` as it closes.
class CrossPromoItem : public Component {
public:
    using AdDirection = CrossPromoManager::AdDirection;

    /// The animator's trigger that plays the way out.
    static constexpr std::string_view Exit = "Exit";
    /// A shown view closed without an exit animation.
    static inline PerApp<Event<>> OnCloseCrossPromo;

    static void Describe(Schema<CrossPromoItem>& s);

    CrossPromoItem();
    ~CrossPromoItem() override;

    /// Keeps the pair and loads its picture. Throws when the file cannot be read; false when it is no picture.
    bool SetData(const CrossPromoPromotedApplication& app, const CrossPromoMedia& media);
    /// Shows a loaded view on top of its siblings, or under `newParent` where it stands on screen.
    void ShowItem(AdDirection direction, Ref<GameObject> newParent);
    /// For the close button: leaves the way it came in.
    void HideItem();
    void HideItem(AdDirection direction);
    /// For the tap target: the promoted app's page.
    void GoToGame();

    AdDirection ShowDirection() const { return _showDirection; }
    bool IsShowing() const { return _isShowing; }

private:
    void ReportImpression();
    static Routine TrackImpression(std::string appName, std::string uri);
    Routine RunningExitAnimation();
    bool AnimatorIsPlaying() const;
    void FinishedHidingAnimation();

    Ref<Image> promoImage;
    Ref<Animator> animatorController;
    std::optional<CrossPromoPromotedApplication> _adApp;
    std::optional<CrossPromoMedia> _adMedia;
    AdDirection _showDirection = AdDirection::None;
    bool _isLoaded = false;
    bool _isShowing = false;
    /// The picture on show, made from the downloaded file.
    std::unique_ptr<Sprite> loadedSprite;
};

/// The prepared ad of each image size: from the end of a preparation to the show that uses it.
class CrossPromoNextAdSetup {
public:
    using ImageSize = CrossPromoMedia::ImageSize;
    using AdInfo = std::pair<CrossPromoPromotedApplication, CrossPromoMedia>;

    bool HasNextAdInfo(ImageSize imageSize) const { return _placementAds.contains(imageSize); }
    /// Only after `HasNextAdInfo` said yes.
    const AdInfo& GetNextAdInfo(ImageSize imageSize) const { return _placementAds.at(imageSize); }
    void SetEmptyAdInfoForPlacements(ImageSize imageSize) { _placementAds.erase(imageSize); }
    void SetAdInfoForPlacements(ImageSize imageSize, CrossPromoPromotedApplication app, CrossPromoMedia media) {
        _placementAds.insert_or_assign(imageSize, AdInfo{std::move(app), std::move(media)});
    }

private:
    std::map<ImageSize, AdInfo> _placementAds;
};

/// Scales a view drawn for a screen `originalSize` wide to the canvas it is shown on, by the canvas's longer side.
class CrossPromoScaler : public Component {
public:
    static void Describe(Schema<CrossPromoScaler>& s);

    void OnStart() override;

    Vec2 originalSize{1024, 768};
};

}  // namespace Marrowick::CrossPromo
