#pragma once

#include "engine/scene/Component.h"
#include "services/analytics/EventMap.h"

enum class AnalyticProviders { Stagekit, Corbel, Bramwell };

/// Passes events and user properties on to the backend, unless the player counts as a minor. It is made with the splash
/// scene and lasts to the end; where there is none, as in a lone test scene, nothing is sent.
class MWAnalyticsAdapter : public Component {
public:
    using Providers = std::vector<AnalyticProviders>;

    static constexpr std::string_view TotalSessionsProp = "Analytics.User.Total_Sessions";
    static constexpr std::string_view InstallTimeStampProp = "Analytics.User.Install_TimeStamp";
    static constexpr std::string_view TotalAdsWatchedProp = "Analytics.User.Total_Ads_Watched";

    static void Describe(Schema<MWAnalyticsAdapter>& s);

    /// Entries with an empty key are left out.
    static void SendEvent(std::string_view eventName, const EventMap& parameters = {});
    static void SendCorbel(std::string_view eventName, const EventMap& parameters = {});
    /// Only `Corbel` is supported. Throws `std::out_of_range` for a value that is no provider.
    static void SendEventTo(std::string_view eventName, const Providers& providers);
    static void SendEventTo(std::string_view eventName, const EventMap& parameters, const Providers& providers);
    static void SetUserProperty(std::string_view property, std::string_view value);

    /// Also counts the impression, for minors too.
    static void TrackAdImpressionEvent(const std::string& adSource, const std::string& placementName,
                                       const std::string& adFormat, double revenue, const std::string& adName);
    static void TrackCurrencyEarnedEvent(const std::string& currencyName, int amount, const std::string& source);
    static void TrackCurrencySpentEvent(const std::string& currencyName, int amount, const std::string& sink);
    /// Counts a session and sets the standard user properties, then the game's own.
    static void SessionStart(const EventMap& gameSpecificUserProperties = {});

    static bool IsEnabled();
    static bool IsEventNameValid(std::string_view eventName);

    void OnCreate() override;

private:
    static bool UsesCorbel();
    static void TrackCurrency(std::string_view eventName, const std::string& currencyName, int amount,
                              const std::string& item);

    static inline PerApp<Ref<MWAnalyticsAdapter>> _instance;

    bool usesCorbelAnalytics = true;
};
