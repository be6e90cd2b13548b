/*
 * Requests a rewarded video or an interstitial from the ads manager when a button asks for it, and
 * logs what the callbacks report. Without an ads manager both handlers log a fault and stop.
 */
#include "qa/scenes/AdsTest.h"

#include "core/hub/Marrow.h"
#include "engine/base/Log.h"
#include "services/ads/ToolAdsManager.h"

void test::Describe(Schema<test>& s) {
    s.Action("onClickRewarded", &test::onClickRewarded);
    s.Action("onClickInstertitial", &test::onClickInstertitial);
}

void test::onClickRewarded(const std::string& placementName) {
    const Ref<ToolAdsManager> ads = Marrow::Ads();
    if (!ads) return Log::Fault("test: there are no ads in this scene");
    ads->ShowVideoAd({this, &test::OnVideoEnded}, placementName);
}

// Only `completed` is used. The reward itself is not read, so nothing is granted here.
void test::OnVideoEnded(const PlacementReward&, bool completed) {
    Log::Info("Video Reward: {}", completed ? "True" : "False");
}

void test::onClickInstertitial() {
    const Ref<ToolAdsManager> ads = Marrow::Ads();
    if (!ads) return Log::Fault("test: there are no ads in this scene");
    ads->LoadInterstitial({this, [] { Log::Info("Interstitial Loaded!"); }},
                          {this, [] { Log::Info("Interstitial Reward!"); }},
                          {this, [](bool) { Log::Info("Interstitial Closed!"); }});
}
