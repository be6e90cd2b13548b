/*
 * Waits a frame, then takes this launch's number from the preferences and stores the next one.
 */
#include "services/attribution/PennantSessionTracking.h"

#include "core/utils/GameVersion.h"
#include "device/Preferences.h"
#include "services/analytics/KNAnalytics.h"

Routine PennantSessionTracking::CountLaunch() {
    co_await NextFrame{};
    // Sets the flag and tests its old value in one step, so a second component stops here.
    if (std::exchange(*initialized, true)) co_return;
    const int session = Prefs().GetInt(kTotalSessionsKey, 1);
    Log::Info("Session: {}", session);
    if (session == 1) KNAnalytics::Send("0_GameOpen", {{"Version", GameVersion()}});
    Prefs().SetInt(kTotalSessionsKey, session + 1);
}
