/*
 * Keeps at most one banner and passes its events on to two callbacks. `Load` builds the banner
 * from the current setup and starts listening before it asks for an ad, so that no answer is
 * missed; the other controls act on that banner until it is destroyed.
 */
#include "services/ads/MedlarBannerManager.h"

#include "core/keys/KeysFile.h"

void MedlarBannerManager::Load() {
    DestroyBanner();
    bannerAd = Service<MediationSdk>().CreateBanner(MarrowFramework::KeysFile::Medlar_Banner_AdUnit_Android, setup);
    ListenUntilHidden(bannerAd->onHappening, &MedlarBannerManager::OnHappening);
    bannerAd->Load();
}

void MedlarBannerManager::ShowBanner() {
    if (bannerAd) bannerAd->SetVisible(true);
}

void MedlarBannerManager::HideBanner() {
    if (bannerAd) bannerAd->SetVisible(false);
}

void MedlarBannerManager::DestroyBanner() {
    if (!bannerAd) return;
    bannerAd->onHappening.RemoveAll(this);
    // Empties the member before the call, so a nested call finds no banner and returns; the
    // temporary keeps the old one alive until `Destroy` is done.
    std::exchange(bannerAd, {})->Destroy();
}

void MedlarBannerManager::PauseAutoRefresh() {
    if (bannerAd) bannerAd->SetAutoRefresh(false);
}

void MedlarBannerManager::ResumeAutoRefresh() {
    if (bannerAd) bannerAd->SetAutoRefresh(true);
}

void MedlarBannerManager::OnHappening(BannerAd::Happening happening, const std::string& message) const {
    using enum BannerAd::Happening;
    // Each event is logged, a failed load as an error, but only loads and clicks reach the
    // callbacks.
    Log::Write(happening == LoadFailed ? LogLevel::Error : LogLevel::Info,
               fmt::format("[MedlarBannerManager]: I got {} {}", EnumName(happening), message));
    if (happening == Loaded) OnBannerLoaded();
    if (happening == Clicked) OnBannerClicked();
}
