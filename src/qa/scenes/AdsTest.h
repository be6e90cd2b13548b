#pragma once

#include "engine/scene/Component.h"

struct PlacementReward;

/// A bench for the ads: a rewarded video and an interstitial, each reporting to the log.
class test : public Component {
public:
    static void Describe(Schema<test>& s);

    void onClickRewarded(const std::string& placementName);
    void onClickInstertitial();

private:
    void OnVideoEnded(const PlacementReward& reward, bool completed);
};
