#pragma once

#include <string>

enum class AdFormat { Banner, Interstitial, Rewarded };
enum class AdSize { Banner, Large, MediumRectangle };
enum class BannerPosition { TopCenter, BottomCenter };

struct AdError {
    int code = 0;
    std::string description;
};

/// A place in the game where videos are offered, as the ad service knows it.
struct AdPlacement {
    /// What the service calls every placement that has not been set up with it.
    static constexpr char kDefaultName[] = "DefaultRewardedVideo";

    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

/// One ad that was shown, and what it earned.
struct AdImpression {
    std::string adNetwork;
    std::string placement;
    std::string adUnit;
    std::string instanceName;
    std::string instanceId;
    std::string auctionId;
    double revenue = 0;
};

/// The group of players that ads are chosen for.
struct AdSegment {
    std::string name;
    int level = 0;
    int age = 0;
};

struct BannerSetup {
    BannerPosition position = BannerPosition::TopCenter;
    AdSize size = AdSize::Banner;
    std::string placementName;
    bool displayOnLoad = true;
    bool respectSafeArea = true;
};
