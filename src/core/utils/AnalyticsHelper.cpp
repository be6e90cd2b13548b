/*
 * Sends a named event through the analytics service and logs the result by name; when the service
 * is disabled, it does neither.
 */
#include "core/utils/AnalyticsHelper.h"

#include "device/EngineAnalytics.h"
#include "engine/base/Log.h"
#include "engine/object/AppState.h"
#include "engine/object/EnumNames.h"

void AnalyticsHelper::CustomEvent(std::string_view customEventName) {
    const EngineAnalytics& analytics = Service<EngineAnalytics>();
    if (analytics.enabled) Log::Info("{} - {}", customEventName, EnumName(analytics.CustomEvent(customEventName)));
}
