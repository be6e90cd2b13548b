/*
 * Runs the shop's free offers: each completed video uses up one of an offer's tries and pays its
 * reward into the HUD's currency counter. The first showing refills the offers if the shared
 * reload time has passed, dresses the season offer and sets up each row. An offer with no tries
 * left runs a countdown to that time, after which all offers are refilled. Tries and reload time
 * are saved, while the countdown routines belong to the open shop.
 */
#include "meta/shop/KelpnookShopController.h"

#include "core/hub/Marrow.h"
#include "core/privacy/CCPA.h"
#include "core/time/NTimeManager.h"
#include "economy/currency/CurrencyController.h"
#include "economy/currency/SeasonCurrency.h"
#include "engine/Time.h"
#include "engine/animation/EasingCurves.h"
#include "engine/assets/ContentCheck.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "meta/hud/MainHudController.h"
#include "meta/shop/OfferwallPopups.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/RewardedOffer.h"
#include "services/ads/ToolAdsManager.h"

namespace {

using CameraPoints = MainHudController::CameraPoints;

DateTime Now() {
    return NTimeManager::CurrentTime();
}

bool VideoAvailable() {
    // A missing ads manager counts as no video, so the rows show as locked.
    const Ref<ToolAdsManager> ads = Marrow::Ads();
    return ads && ads->IsAdAvaible();
}

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

/// The hue of `tint`, at the saturation and brightness of the image's own colour.
void Tint(const Ref<Image>& image, Color tint) {
    if (!image) return;
    const Hsv own = ToHsv(image->color);
    // An image without saturation stays grey whatever the season's hue.
    image->color = FromHsv({ToHsv(tint).h, own.s, own.v}, 1);
}

}  // namespace

void AdData::Describe(Schema<AdData>& s) {
    s.Field("index", &AdData::index);
    s.Field("adFreeReward", &AdData::adFreeReward);
    s.Field("currencyType", &AdData::currencyType);
    s.Field("topAdsAmount", &AdData::topAdsAmount);
    s.Field("placementName", &AdData::placementName);
    // The schema name differs from the member's here, as it does for the controller's reload time,
    // so renaming a member does not call for renaming its string.
    s.Field("AdsAmountString", &AdData::adsAmount).Required();
    s.Field("adsTriesText", &AdData::adsTriesText);
    s.Field("adRewardText", &AdData::adRewardText);
    s.Field("coinIcon", &AdData::coinIcon);
    s.Field("LoadingText", &AdData::LoadingText);
    s.Field("Object", &AdData::Object);
    s.Field("FeedbackLoockIMG", &AdData::FeedbackLoockIMG);
    s.Field("coinAdIcons", &AdData::coinAdIcons);
    s.Field("SeasonColorIMG", &AdData::SeasonColorIMG);
    s.Field("SeasonColorRaw", &AdData::SeasonColorRaw);
    s.Field("seasonImage", &AdData::seasonImage);
}

// Tries left over are kept: with 1 of 3 left the row shows its reward and "1/3", even if the
// reload time is still ahead. A row with none left is refilled if the time has passed, else its
// reward text gives way to the countdown.
void AdData::SetData(KelpnookShopController& controller, DateTime reloadTime) {
    if (reloadTime < Now() || AdsAmount() > 0) {
        if (AdsAmount() <= 0) Refill();
        if (adRewardText) adRewardText->SetText(std::to_string(adFreeReward));
    } else {
        controller.StartReload(index);
    }
    ShowTries();
}

void AdData::ShowTries() const {
    if (adsTriesText) adsTriesText->SetText(fmt::format("{}/{}", AdsAmount(), topAdsAmount));
}

void AdData::ShowAvailability(bool available, Color lockColor) const {
    SetShown(LoadingText, !available);
    for (const Ref<Image>& image : FeedbackLoockIMG) {
        // White leaves the image in its own colours.
        if (image) image->color = available ? kWhite : lockColor;
    }
}

void KelpnookShopController::Describe(Schema<KelpnookShopController>& s) {
    using Self = KelpnookShopController;
    s.Extends<ModalWithClosePopup>();
    s.Field("adData", &Self::adData).Required();
    s.Field("AdsReloadTimeString", &Self::adsReloadTime).Required();
    s.Field("colorLockBtn", &Self::colorLockBtn);
    s.Field("scrollRect", &Self::scrollRect).Required();
    s.Field("offerwallButton", &Self::offerwallButton);
    s.Field("offerwallPanel", &Self::offerwallPanel);
    s.Action("TryShowAd", &Self::TryShowAd);
    s.Action("OpenOfferwall", &Self::OpenOfferwall);
    s.Action("FocusDailyReward", &Self::FocusDailyReward);
}

void KelpnookShopController::CheckContent(ContentCheck& check) {
    for (std::size_t i = 0; i < adData.size(); ++i) {
        const AdData& offer = adData[i];
        // SetData hands this index to StartReload, which takes it as a position in the list. A row
        // with the wrong number would start the countdown of another row.
        if (offer.index != static_cast<int>(i))
            check.Problem(*this, fmt::format("offer {} says it is {}", i, offer.index));
        // Refill sets the tries to this amount, so with 0 the offer could never be watched.
        if (offer.topAdsAmount < 1) check.Problem(*this, fmt::format("offer {} gives no videos", i));
        if (!offer.adsTriesText || !offer.adRewardText || !offer.Object)
            check.Problem(*this, fmt::format("offer {} lacks its texts or its object", i));
    }
}

// Turns a list position into its offer, or logs a fault and gives null. The pointer goes into the
// vector, so it holds only as long as the list keeps its size.
AdData* KelpnookShopController::Offer(int listIndex) {
    if (listIndex < 0 || listIndex >= static_cast<int>(adData.size())) {
        Log::Fault("{}: there is no offer {}", Owner().Name(), listIndex);
        return nullptr;
    }
    return &adData[listIndex];
}

void KelpnookShopController::OnCreate() {
    ModalWithClosePopup::OnCreate();
    // A shop shown again from under another popup hears of videos again, as it did before it was covered.
    if (const Ref<ToolAdsManager> ads = Marrow::Ads()) {
        ListenWhileShown(ads->onVideoAdAvaible, &KelpnookShopController::OnRewardAdAvailable);
    }
}

void KelpnookShopController::OnShown() {
    ModalWithClosePopup::OnShown();
    // It may have missed a change while covered.
    ShowAvailability(VideoAvailable());
    // The flag is set below and never cleared, so the rest runs once for each shop object. Coming
    // back from under another popup refreshes the video state alone.
    if (isActive) return;

    const DateTime now = Now();
    // The minimum date means that no reload time has been set yet. The first opening starts the
    // hour and refills nothing here.
    if (adsReloadTime.Value() == DateTime::Min()) {
        adsReloadTime.SetValue(now.AddMinutes(kReloadMinutes));
    } else if (adsReloadTime.Value() < now) {
        // Partly used offers are filled up too. The next hour counts from this opening and not
        // from the missed time: due at 10:00 and opened at 10:25, the next reload is at 11:25.
        for (const AdData& offer : adData) offer.Refill();
        adsReloadTime.SetValue(now.AddMinutes(kReloadMinutes));
    }
    if (const Ref<MainHudController> hud = KNGameManager::MainHud()) hud->HideArrows(CameraPoints::All);
    SetAdSeason();
    // There must be one handle for each offer before SetData runs, since it may start a countdown
    // that is stored here.
    reloads.assign(adData.size(), {});
    for (AdData& offer : adData) offer.SetData(*this, adsReloadTime.Value());
    isActive = true;
    if (CCPA::isMinor()) SetShown(offerwallButton, false);
    // The panel follows the button, whether the button was hidden just now for a minor or was
    // hidden already.
    if (offerwallButton && !offerwallButton->ActiveSelf()) SetShown(offerwallPanel, false);
}

void KelpnookShopController::OnHidden() {
    ModalWithClosePopup::OnHidden();
    if (const Ref<MainHudController> hud = KNGameManager::MainHud()) {
        hud->EnableInteraction(true);
        if (shouldDisableArrows) {
            hud->HideArrows(CameraPoints::All);
            // The request counts for one hiding; the next one brings the current arrows back
            // unless it is made again.
            shouldDisableArrows = false;
        } else {
            hud->ShowCurrentArrows();
        }
    }
    closeShopPopupEvent->Raise();
}

void KelpnookShopController::Tick() {
    const Ref<MainHudController> hud = KNGameManager::MainHud();
    if (!hud) return;
    // OnShown hides the arrows once. This check hides them again if either is switched on while
    // the shop is open.
    if (hud->LeftArrow()->ActiveSelf() || hud->RigthArrow()->ActiveSelf()) hud->HideArrows(CameraPoints::All);
}

void KelpnookShopController::SetAdSeason() {
    const Ref<MainHudController> hud = KNGameManager::MainHud();
    // Without a HUD or a currency counter there is no season to ask, which is treated like a
    // season that is not available.
    const Ref<SeasonCurrency> season = hud && hud->Currency() ? hud->Currency()->Season() : nullptr;
    for (const AdData& offer : adData) {
        if (offer.currencyType != CurrencyType::Season) continue;
        if (!season || !season->isAvailable()) {
            SetShown(offer.Object, false);
            return;
        }
        if (offer.coinIcon) offer.coinIcon->sprite = season->currentSeasonSprite();
        for (const Ref<Image>& image : offer.SeasonColorIMG) Tint(image, season->currentColor());
        for (const Ref<Image>& image : offer.SeasonColorRaw) Tint(image, season->currentColor());
        for (const Ref<Image>& image : offer.coinAdIcons) {
            if (image) image->sprite = season->SeasonSpriteMulty();
        }
        if (offer.seasonImage) offer.seasonImage->sprite = season->currentSeasonShopSprite();
    }
}

void KelpnookShopController::ShowAvailability(bool available) {
    for (const AdData& offer : adData) offer.ShowAvailability(available, colorLockBtn);
}

void KelpnookShopController::OnRewardAdAvailable(bool available) {
    Log::Info("------>VIDEO AD IS {}", available ? "AAAAAAVAIABLEEEE!!!" : "NOOOOOOOO AVAIABLE!!!");
    ShowAvailability(available);
}

void KelpnookShopController::TryShowAd(int listIndex) {
    const AdData* offer = Offer(listIndex);
    // A tap on an empty offer does nothing. The try is not taken here but in OnVideoEnded, so a
    // video broken off costs none.
    if (!offer || offer->AdsAmount() <= 0) return;
    // The callback goes with the shop, should it be closed before the video ends.
    RewardedOffer::Show(
        {this, [this, listIndex](const PlacementReward&, bool completed) { OnVideoEnded(listIndex, completed); }},
        offer->placementName);
}

void KelpnookShopController::OnVideoEnded(int listIndex, bool completed) {
    if (!completed) return;
    AdData* offer = Offer(listIndex);
    if (!offer) return;
    RewardedOffer::MarkWatched();
    // The amount is read afresh after the video. If the offer was refilled to 3 meanwhile, 2
    // remain; the lower bound keeps it from going below zero.
    offer->SetAdsAmount(std::max(0, offer->AdsAmount() - 1));
    offer->ShowTries();
    if (offer->AdsAmount() <= 0) {
        // The time can have passed while the shop was open, and a countdown to it would end at
        // once and refill the offer. A time still ahead is kept: an offer emptied at 10:50 with
        // the reload due at 11:00 waits ten minutes.
        if (adsReloadTime.Value() < Now()) adsReloadTime.SetValue(Now().AddMinutes(kReloadMinutes));
        StartReload(listIndex);
    }
    Pay(*offer);
    Log::Info("{} IS AD AVAILABLE: {}", Owner().Name(), VideoAvailable());
}

void KelpnookShopController::Pay(const AdData& offer) const {
    const Ref<MainHudController> hud = KNGameManager::MainHud();
    if (!hud || !hud->Currency())
        return Log::Fault("{}: a video was watched, but there is no counter to pay {} into", Owner().Name(),
                          offer.adFreeReward);
    CurrencyController& currency = *hud->Currency();
    // The reward icons start from the offer's tries text, or from the shop itself if the row has
    // none.
    const Vec2 from = offer.adsTriesText ? offer.adsTriesText->Owner().Position() : Owner().Position();
    const auto add = [&](CurrencyType type) {
        currency.AddCurrency(type, offer.adFreeReward, kRewardIcons, from, "UI");
    };
    switch (offer.currencyType) {
        case CurrencyType::Coins:
        case CurrencyType::Cash:
        case CurrencyType::Season: return add(offer.currencyType);
        // The full amount is paid in both: a reward of 50 gives 50 cash and 50 coins.
        case CurrencyType::All: add(CurrencyType::Cash); return add(CurrencyType::Coins);
        case CurrencyType::None: return;
    }
}

void KelpnookShopController::StartReload(int listIndex) {
    if (!Offer(listIndex)) return;
    // It is public and may be called before the first showing has sized the list.
    if (reloads.size() < adData.size()) reloads.resize(adData.size());
    // Stopping the earlier countdown leaves one routine at a time writing to the row.
    reloads[listIndex].Stop();
    reloads[listIndex] = StartRoutine(WaitToReloadAds(listIndex));
}

Routine KelpnookShopController::WaitToReloadAds(int listIndex) {
    // The reference is held across the waits, so the list of offers must not be resized while a
    // countdown runs.
    AdData& offer = adData.at(listIndex);
    // The saved time is read again on each pass, so moving it also moves the countdowns already
    // running.
    while (adsReloadTime.Value() > Now()) {
        if (offer.adRewardText) {
            offer.adRewardText->alignment = TextAlignment::Center;
            offer.adRewardText->SetText(RewardedOffer::Countdown(adsReloadTime.Value() - Now()));
        }
        SetShown(offer.coinIcon ? Ref<GameObject>(&offer.coinIcon->Owner()) : nullptr, false);
        co_await RealSeconds{1};
    }
    // Each countdown puts back the text and icon of its own row; other waiting rows do so from
    // their own routines.
    if (offer.adRewardText) {
        offer.adRewardText->alignment = TextAlignment::Left;
        offer.adRewardText->SetText(std::to_string(offer.adFreeReward));
    }
    if (offer.coinIcon) offer.coinIcon->Owner().SetActive(true);
    // The reload time is shared, so its passing fills every offer and not just the one that
    // waited. The time itself stays in the past until the next opening or the next emptied offer
    // sets a new one.
    for (const AdData& each : adData) {
        each.Refill();
        each.ShowTries();
    }
}

void KelpnookShopController::OpenOfferwall() {
    OfferwallChecker::PresentIntroduction();
}

void KelpnookShopController::FocusDailyReward() {
    StartRoutine(ScrollToDailyReward());
}

Routine KelpnookShopController::ScrollToDailyReward() {
    co_await RealSeconds{kFocusDelaySeconds};
    for (float elapsed = 0; elapsed < kFocusSeconds; elapsed += Time::UnscaledDelta()) {
        // The eased fraction of the time serves as the scroll position: after 0.4 of the 0.8
        // seconds the curve is asked for 0.5.
        scrollRect->SetHorizontalNormalizedPosition(
            EasingCurves::GetEaseValue(EasingCurves::List::EaseInOutQuint, elapsed / kFocusSeconds));
        co_await NextFrame{};
    }
    // The loop stops before the fraction 1 is applied, so the end position is set outright.
    scrollRect->SetHorizontalNormalizedPosition(1);
}
