/*
 * Turns the serialized format switches into a list and hands it to a `MedlarAds` component on the
 * same object, which does the rest of the start. This happens as soon as the component is created.
 */
#include "services/ads/AdsManager.h"

#include "services/ads/MedlarAds.h"

void AdsManager::Describe(Schema<AdsManager>& s) {
    s.Field("isRewardedVideoAndroidEnabled", &AdsManager::isRewardedVideoAndroidEnabled);
    s.Field("isInterstitialAndroidEnabled", &AdsManager::isInterstitialAndroidEnabled);
    s.Field("isBannerAndroidEnabled", &AdsManager::isBannerAndroidEnabled);
    s.Field("isRewardedVideoIosEnabled", &AdsManager::isRewardedVideoIosEnabled);
    s.Field("isInterstitialIosEnabled", &AdsManager::isInterstitialIosEnabled);
    s.Field("isBannerIosEnabled", &AdsManager::isBannerIosEnabled);
}

void AdsManager::InitializeMedlar() {
    medlarAds = Owner().GetOrAddComponent<MedlarAds>();
    std::vector<AdFormat> formats;
    if (isRewardedVideoAndroidEnabled) formats.push_back(AdFormat::Rewarded);
    if (isInterstitialAndroidEnabled) formats.push_back(AdFormat::Interstitial);
    if (isBannerAndroidEnabled) formats.push_back(AdFormat::Banner);
    // With no format enabled the service is not started, though the `MedlarAds` component already
    // exists and `MedlarAd` returns it.
    if (formats.empty()) return Log::Error("No Medlar Ad Format is enabled");
    medlarAds->Init(std::move(formats));
}
