/*
 * Passes the game's events on to `MWAnalyticsAdapter`, keeping no state and queueing nothing of
 * its own.
 */
#include "services/analytics/KNAnalytics.h"

#include "services/analytics/MWAnalyticsAdapter.h"

void KNAnalytics::Send(std::string_view eventName) {
    MWAnalyticsAdapter::SendEvent(eventName);
}

void KNAnalytics::Send(std::string_view eventName, const EventMap& parameters) {
    if (!eventName.empty()) MWAnalyticsAdapter::SendEvent(eventName, parameters);
}
