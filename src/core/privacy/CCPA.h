#pragma once

#include <string_view>

/// The player's stated age and opt-outs. They live in the preferences alone, so a change is seen at once.
namespace CCPA {

/// Each reader of the age has its own default for a player who was never asked.
inline constexpr std::string_view kPlayerAgeKey = "PlayerAge";

/// Under 18, or opted out: an adult who opted out is treated exactly like a child.
bool isMinor();
bool isGDPR();
bool isCCPA();
bool isGDPRorCCPAOut();

void GDPROptOut(bool optOut);
void CCPAOptOut(bool optOut);
/// Switches the platform's statistics on or off by the opt-outs. The age plays no part.
void SetStagekitAnalytics();

}  // namespace CCPA

namespace DisableAnalyticsOnStartup {

/// Limits user tracking for a minor. Runs once a launch, after the first scene has loaded.
void OnRuntimeMethodLoad();

}  // namespace DisableAnalyticsOnStartup
