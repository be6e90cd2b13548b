#pragma once

#include "engine/scene/Component.h"

class MedlarAds;

/// Chooses the ad formats and starts the ad service with them.
class AdsManager : public Component {
public:
    static void Describe(Schema<AdsManager>& s);

    void OnCreate() override { InitializeMedlar(); }
    Ref<MedlarAds> MedlarAd() const { return medlarAds; }

private:
    void InitializeMedlar();

    Ref<MedlarAds> medlarAds;
    /// Every build goes by the Android switches.
    bool isRewardedVideoAndroidEnabled = false;
    bool isInterstitialAndroidEnabled = false;
    bool isBannerAndroidEnabled = false;
    bool isRewardedVideoIosEnabled = false;
    bool isInterstitialIosEnabled = false;
    bool isBannerIosEnabled = false;
};

class KNAdsManager : public AdsManager {};
