/*
 * Puts one promoted app's downloaded picture on screen, reports the impression, opens the app's
 * page and takes the view away again. CrossPromoManager calls SetData before ShowItem, which does
 * nothing until a picture has loaded. ShowItem remembers the direction it really entered with, and
 * the parameterless HideItem uses it to choose between the exit animation, finished by a routine,
 * and an immediate close that raises OnCloseCrossPromo. The scaler at the end works on its own,
 * once at start.
 */
#include "promo/crosspromo/CrossPromoItem.h"

#include <algorithm>

#include "device/Links.h"
#include "engine/animation/Animator.h"
#include "engine/base/Files.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"

namespace Marrowick::CrossPromo {

namespace {

/// An exit animation is looked at only after this, so that the trigger has been taken.
constexpr double kExitSettleSeconds = 0.1;

// Joining paths lets an absolute right-hand part replace the folder and lets ".." climb out of it,
// so both names are checked before they are joined.
std::filesystem::path MediaPath(const CrossPromoPromotedApplication& app, const CrossPromoMedia& media) {
    if (!Rules::IsPlainPathComponent(app.id) || !Rules::IsPlainPathComponent(media.filename)) {
        throw std::runtime_error("the media's app id or file name is no plain name");
    }
    return CrossPromoManager::StorageFolder() / app.id / media.filename;
}

}  // namespace

void CrossPromoItem::Describe(Schema<CrossPromoItem>& s) {
    s.Field("promoImage", &CrossPromoItem::promoImage).Required();
    s.Field("animatorController", &CrossPromoItem::animatorController);
    s.Action("HideItem", static_cast<void (CrossPromoItem::*)()>(&CrossPromoItem::HideItem));
    s.Action("GoToGame", &CrossPromoItem::GoToGame);
}

// Defined here, where Sprite is a complete type, because destroying the unique_ptr<Sprite> member
// needs one.
CrossPromoItem::CrossPromoItem() = default;
CrossPromoItem::~CrossPromoItem() = default;

bool CrossPromoItem::SetData(const CrossPromoPromotedApplication& app, const CrossPromoMedia& media) {
    _adApp = app;
    _adMedia = media;
    const std::filesystem::path path = MediaPath(app, media);
    const std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) throw std::runtime_error("cannot read " + path.string());
    std::unique_ptr<Sprite> sprite = Sprite::FromBytes(*bytes);
    _isLoaded = sprite != nullptr;
    if (!_isLoaded) {
        Log::Info("[CrossPromo] failed to load texture from {}", path.string());
        return false;
    }
    // The image is pointed at the new sprite first; the move then destroys the previous one, which
    // the image no longer refers to.
    promoImage->sprite = Ref<Sprite>(sprite.get());
    loadedSprite = std::move(sprite);
    return true;
}

void CrossPromoItem::ShowItem(AdDirection direction, Ref<GameObject> newParent) {
    if (!_isLoaded) return;
    Owner().SetActive(true);
    if (newParent) {
        Owner().SetParent(newParent, true);
    } else {
        Owner().SetAsLastSibling();
    }
    _isShowing = true;
    ReportImpression();
    // Stays None when no animator is found, so that a later HideItem closes at once instead of
    // waiting for an exit that cannot play.
    _showDirection = AdDirection::None;
    if (direction == AdDirection::None) return;
    if (!animatorController) animatorController = GetComponent<Animator>();
    if (!animatorController) animatorController = GetComponentInChildren<Animator>();
    if (!animatorController) return;
    _showDirection = direction;
    animatorController->SetTrigger(EnumName(direction));
}

void CrossPromoItem::HideItem() {
    HideItem(_showDirection);
}

// A view that is not showing is only switched off, without event or animation; the manager relies
// on this when it refuses a show.
void CrossPromoItem::HideItem(AdDirection direction) {
    if (!_isShowing) {
        Owner().SetActive(false);
        return;
    }
    if (direction != AdDirection::None && animatorController) {
        animatorController->SetTrigger(Exit);
        StartRoutine(RunningExitAnimation());
        return;
    }
    OnCloseCrossPromo->Raise();
    Owner().SetActive(false);
    _isShowing = false;
}

void CrossPromoItem::GoToGame() {
    if (!_adApp) return;
    const std::string url = _adApp->GetStoreURL();
    if (!Rules::IsStoreOrWebAddress(url)) {
        Log::Warning("[CrossPromo] not opened, as it is no web or store address: {}", url);
        return;
    }
    Log::Info("[CrossPromo] open url: {}", url);
    Service<Links>().Open(url);
}

void CrossPromoItem::ReportImpression() {
    if (!_adApp || _adApp->impressionUrl.empty()) return;
    if (!Rules::IsWebAddress(_adApp->impressionUrl)) {
        Log::Warning("[CrossPromo] impression not reported, as it is no web address: {}", _adApp->impressionUrl);
        return;
    }
    StartRoutine(TrackImpression(_adApp->name, _adApp->impressionUrl));
}

// Takes its strings by value: the routine outlives the call, and the next SetData may replace
// _adApp while the request is still under way.
Routine CrossPromoItem::TrackImpression(std::string appName, std::string uri) {
    HttpRequest sent;
    sent.url = std::move(uri);
    const std::shared_ptr<const WebRequest> request = Service<HttpClient>().Send(sent);
    co_await Until{[&] { return request->IsDone(); }};
    switch (request->result) {
        case WebRequest::Result::Success:
            Log::Info("[CrossPromo] Impression tracking Received: {} for app: {}", request->body, appName);
            break;
        case WebRequest::Result::ProtocolError:
            Log::Error("[CrossPromo] Impression tracking HTTP Error: {} for app: {}", request->error, appName);
            break;
        default: Log::Error("[CrossPromo] Impression tracking Error: {} for app: {}", request->error, appName); break;
    }
}

Routine CrossPromoItem::RunningExitAnimation() {
    // An entrance that has run out also reads above 1, so asking straight after the trigger could
    // take it for the finished exit.
    co_await Seconds{kExitSettleSeconds};
    while (AnimatorIsPlaying()) co_await NextFrame{};
    co_await NextFrame{};
    FinishedHidingAnimation();
}

// A time of 0.6 or of exactly 1.0 still counts as playing, 1.02 as finished; without an animator
// the wait ends at once.
bool CrossPromoItem::AnimatorIsPlaying() const {
    return animatorController && animatorController->NormalizedTime(0) <= 1.0f;
}

void CrossPromoItem::FinishedHidingAnimation() {
    Owner().SetActive(false);
    _isShowing = false;
}

void CrossPromoScaler::Describe(Schema<CrossPromoScaler>& s) {
    s.Field("originalSize", &CrossPromoScaler::originalSize);
}

// A 2048 by 1536 canvas and the default width of 1024 give a scale of 2, so a position of (100,
// 50) becomes (200, 100). Multiplying keeps the scale the layout already had, and a width of zero
// or less is turned away before the division.
void CrossPromoScaler::OnStart() {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (!canvas || originalSize.x <= 0 || !canvas->Owner().Rectangle()) return;
    const Vec2 size = canvas->Owner().Rectangle()->LocalRect().size;
    const float scale = std::max(size.x, size.y) / originalSize.x;
    Owner().SetLocalScale(Owner().LocalScale() * scale);
    Owner().SetLocalPosition(Owner().LocalPosition() * scale);
}

}  // namespace Marrowick::CrossPromo
