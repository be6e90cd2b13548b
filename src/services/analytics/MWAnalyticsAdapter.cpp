/*
 * Sends the game's events and user properties to CorbelManager and keeps a few lifetime figures in
 * the preferences. The methods are static and reach the one live component through _instance, so
 * they can be called from code that holds no reference; without that component UsesCorbel is false
 * and nothing is sent. SendEvent and SetUserProperty ask IsEnabled first, then UsesCorbel decides
 * whether the backend is called. The session count, the install time and the ad count are stored
 * as preferences, and SessionStart turns them into user properties.
 */
#include "services/analytics/MWAnalyticsAdapter.h"

#include "core/privacy/CCPA.h"
#include "device/Preferences.h"
#include "engine/base/Strings.h"
#include "services/backend/CorbelManager.h"

namespace {

constexpr std::string_view AdImpressionEvent = "ad_impression";
constexpr std::string_view CurrencyEarnedEvent = "earn_virtual_currency";
constexpr std::string_view CurrencySpentEvent = "spend_virtual_currency";
constexpr char VirtualCurrencyNameParam[] = "virtual_currency_name";
constexpr char ValueParam[] = "value";
constexpr char ItemNameParam[] = "item_name";

// The bound is inclusive: a name whose Strings::Length is 39 passes IsEventNameValid, and one of
// 40 does not.
constexpr std::size_t kLongestEventName = 39;
constexpr std::int64_t kSecondsPerDay = 86'400;

// Returns the count with this call included, so SessionStart can report it without reading the
// preference again.
int CountOneMore(std::string_view key) {
    const int count = Prefs().GetInt(key) + 1;
    Prefs().SetInt(key, count);
    return count;
}

/// In Unix seconds. The first call stores the present; a stored text that is no such time gives nothing.
std::optional<std::int64_t> InstallTime(std::int64_t now) {
    constexpr std::string_view key = MWAnalyticsAdapter::InstallTimeStampProp;
    // On the first call the present is written before the read below, so both cases take the same
    // path and a new install gets an age of zero.
    if (Prefs().GetString(key).empty()) Prefs().SetString(key, std::to_string(now));
    const std::optional<std::int64_t> stored = NumberText::ParseInt64(Prefs().GetString(key));
    // The lower bound keeps a number that is earlier than the first DateTime from reaching the
    // conversion in SessionStart.
    return stored && *stored >= DateTime::Min().UnixSeconds() ? stored : std::nullopt;
}

}  // namespace

void MWAnalyticsAdapter::Describe(Schema<MWAnalyticsAdapter>& s) {
    s.Field("usesCorbelAnalytics", &MWAnalyticsAdapter::usesCorbelAnalytics);
}

void MWAnalyticsAdapter::OnCreate() {
    // A second adapter, for example after its scene is loaded again, destroys its own owner and
    // returns before it touches _instance, so the first one stays in charge.
    if (*_instance) return Owner().Destroy();
    *_instance = this;
    Owner().SurviveSceneLoads();
}

bool MWAnalyticsAdapter::UsesCorbel() {
    // The instance is tested first because callers may come before the adapter exists or in a
    // scene without one.
    return *_instance && (*_instance)->usesCorbelAnalytics;
}

// Asked anew on each call and not kept here, so a changed answer counts from the next event on.
bool MWAnalyticsAdapter::IsEnabled() {
    return !CCPA::isMinor();
}

bool MWAnalyticsAdapter::IsEventNameValid(std::string_view eventName) {
    return Strings::Length(eventName) <= kLongestEventName;
}

void MWAnalyticsAdapter::SendEvent(std::string_view eventName, const EventMap& parameters) {
    if (IsEnabled()) SendCorbel(eventName, parameters);
}

// Turns the map into the backend's parameter list. Values go over as text here, while the Track
// methods pass revenue and amounts as numbers. An event without parameters is still sent, with an
// empty list.
void MWAnalyticsAdapter::SendCorbel(std::string_view eventName, const EventMap& parameters) {
    if (!UsesCorbel()) return;
    AnalyticsParameters converted;
    for (const EventEntry& entry : parameters) {
        if (!entry.key.empty()) converted.push_back({entry.key, entry.text});
    }
    CorbelManager::SendEvents(eventName, converted);
}

// Goes through the list in order and does not look for duplicates: a list that holds Corbel twice
// sends the event twice.
void MWAnalyticsAdapter::SendEventTo(std::string_view eventName, const Providers& providers) {
    for (const AnalyticProviders provider : providers) {
        switch (provider) {
            case AnalyticProviders::Corbel: SendCorbel(eventName); break;
            case AnalyticProviders::Stagekit: Log::Warning("Stagekit Analytics is not supported at the moment"); break;
            case AnalyticProviders::Bramwell: Log::Warning("Bramwell Analytics is not supported at the moment"); break;
            // The throw ends the loop, so providers earlier in the list have been served by then
            // and later ones are not.
            default: throw std::out_of_range("no such analytics provider");
        }
    }
}

void MWAnalyticsAdapter::SendEventTo(std::string_view eventName, const EventMap& parameters,
                                     const Providers& providers) {
    for (const AnalyticProviders provider : providers) {
        if (provider == AnalyticProviders::Corbel) SendCorbel(eventName, parameters);
    }
}

void MWAnalyticsAdapter::SetUserProperty(std::string_view property, std::string_view value) {
    // The check stands before the log line too, so a minor's properties are not written to the log
    // by this method.
    if (!IsEnabled()) return;
    Log::Info("Analytics. SetUserProperty: '{}', value: {}", property, value);
    if (UsesCorbel()) CorbelManager::SetUserProperty(property, value);
}

void MWAnalyticsAdapter::TrackAdImpressionEvent(const std::string& adSource, const std::string& placementName,
                                                const std::string& adFormat, double revenue,
                                                const std::string& adName) {
    // The currency is fixed, so callers must give the revenue in US dollars.
    const AnalyticsParameters parameters{
        {"ad_platform", "Bramwell"}, {"ad_source", adSource}, {"placement_name", placementName},
        {"ad_format", adFormat},     {"currency", "USD"},     {ValueParam, revenue},
        {"ad_name", adName},
    };
    Log::Debug("Analytics. {}: {}", AdImpressionEvent, ParametersAsJson(parameters));
    // Counted whether or not the backend is in use. SessionStart reports the stored total as
    // user_total_ads_watched.
    CountOneMore(TotalAdsWatchedProp);
    if (UsesCorbel()) CorbelManager::SendEvents(AdImpressionEvent, parameters);
}

void MWAnalyticsAdapter::TrackCurrencyEarnedEvent(const std::string& currencyName, int amount,
                                                  const std::string& source) {
    TrackCurrency(CurrencyEarnedEvent, currencyName, amount, source);
}

void MWAnalyticsAdapter::TrackCurrencySpentEvent(const std::string& currencyName, int amount, const std::string& sink) {
    TrackCurrency(CurrencySpentEvent, currencyName, amount, sink);
}

// Shared by earning and spending. The event name alone tells the direction, since the amount is
// passed on with its sign unchanged; the source or the sink goes under the same item_name
// parameter.
void MWAnalyticsAdapter::TrackCurrency(std::string_view eventName, const std::string& currencyName, int amount,
                                       const std::string& item) {
    const AnalyticsParameters parameters{
        {VirtualCurrencyNameParam, currencyName}, {ValueParam, amount}, {ItemNameParam, item}};
    Log::Info("Analytics. {}: {}", eventName, ParametersAsJson(parameters));
    if (UsesCorbel()) CorbelManager::SendEvents(eventName, parameters);
}

void MWAnalyticsAdapter::SessionStart(const EventMap& gameSpecificUserProperties) {
    // Counted before the install time is checked, so a session still counts when that preference
    // cannot be read. In that case no user property is set, the game's own included.
    const int sessions = CountOneMore(TotalSessionsProp);
    const std::int64_t now = Time::DeviceUtcNow().UnixSeconds();
    const std::optional<std::int64_t> install = InstallTime(now);
    if (!install) return Log::Error("Analytics. The preference {} is no time", InstallTimeStampProp);

    const DateTime installDate = DateTime::FromUnixSeconds(static_cast<double>(*install));
    SetUserProperty("user_total_sessions", std::to_string(sessions));
    // Whole spans of 86,400 seconds, not calendar days: 200,000 seconds give 2, and an install at
    // 23:00 followed by a session at 01:00 gives 0. A device clock set back by more than a day
    // gives a negative number.
    SetUserProperty("user_install_days", std::to_string((now - *install) / kSecondsPerDay));
    SetUserProperty("user_install_date", installDate.ToString("yyyyMMdd"));
    SetUserProperty("user_total_ads_watched", std::to_string(Prefs().GetInt(TotalAdsWatchedProp)));
    // The game's own properties come last, so one that reuses a standard name is sent after the
    // standard value.
    for (const EventEntry& entry : gameSpecificUserProperties) SetUserProperty(entry.key, entry.text);
}
