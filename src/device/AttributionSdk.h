#pragma once

#include <string>
#include <string_view>

/// What one shown ad has earned.
struct AdRevenue {
    std::string mediationPlatform;
    std::string currency;
    double revenue = 0;
    std::string adUnitId;
    std::string adUnitName;
    std::string impressionId;
    std::string networkName;
    std::string placementName;
    std::string adType;
};

/// Tells advertisers where an install came from: `Service<AttributionSdk>()`.
class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;

    virtual void Init() = 0;
    virtual void StopAllTracking() = 0;
    virtual void ResumeAllTracking() = 0;
    virtual void TrackAdRevenue(const AdRevenue& record) = 0;
    /// A milestone of the player's, by name, for the advertisers' reports.
    virtual void TrackEvent(std::string_view name) = 0;
};

/// Logs the calls as "Attribution.Init" and so on, and tracks nothing.
class LocalAttributionSdk final : public AttributionSdk {
public:
    void Init() override;
    void StopAllTracking() override;
    void ResumeAllTracking() override;
    void TrackAdRevenue(const AdRevenue& record) override;
    void TrackEvent(std::string_view name) override;
};
