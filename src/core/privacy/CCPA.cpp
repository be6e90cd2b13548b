/*
 * Works out the player's privacy status from the preferences and passes it on to the analytics
 * service. An opt-out is stored first and SetStagekitAnalytics reads it back, so that order must
 * stay.
 */
#include "core/privacy/CCPA.h"

#include "device/EngineAnalytics.h"
#include "device/Preferences.h"
#include "engine/object/AppState.h"

namespace {

constexpr std::string_view kGdprOutKey = "GDPROut";
constexpr std::string_view kCcpaOutKey = "CCPAOut";
constexpr int kAdultAge = 18;
constexpr int kAssumedAge = 99;

}  // namespace

bool CCPA::isMinor() {
    // A player without a stored age counts as 99, so not as a minor; 17 is a minor, 18 is not.
    return Prefs().GetInt(kPlayerAgeKey, kAssumedAge) < kAdultAge || isGDPRorCCPAOut();
}

bool CCPA::isGDPR() {
    return Prefs().GetInt(kGdprOutKey) != 0;
}

bool CCPA::isCCPA() {
    return Prefs().GetInt(kCcpaOutKey) != 0;
}

bool CCPA::isGDPRorCCPAOut() {
    return isGDPR() || isCCPA();
}

void CCPA::GDPROptOut(bool optOut) {
    Prefs().SetInt(kGdprOutKey, optOut ? 1 : 0);
    SetStagekitAnalytics();
}

void CCPA::CCPAOptOut(bool optOut) {
    Prefs().SetInt(kCcpaOutKey, optOut ? 1 : 0);
    SetStagekitAnalytics();
}

void CCPA::SetStagekitAnalytics() {
    const bool allowed = !isGDPRorCCPAOut();
    EngineAnalytics& analytics = Service<EngineAnalytics>();
    analytics.enabled = allowed;
    analytics.deviceStatsEnabled = allowed;
    analytics.performanceReportingEnabled = allowed;
}

void DisableAnalyticsOnStartup::OnRuntimeMethodLoad() {
    // Only ever switches the limit on; for others the service's setting is left untouched.
    if (CCPA::isMinor()) Service<EngineAnalytics>().limitUserTracking = true;
}
