#include "device/EngineAnalytics.h"

#include "device/StandIns.h"
#include "engine/base/Json.h"
#include "engine/object/AppState.h"

EngineAnalytics::Result EngineAnalytics::CustomEvent(std::string_view name) const {
    if (!enabled) return Result::AnalyticsDisabled;
    return Service<StandIns>().Call("EngineAnalytics.CustomEvent", name) ? Result::Ok : Result::Failed;
}

EngineAnalytics::Result EngineAnalytics::CustomEvent(std::string_view name, const Parameters& parameters) const {
    if (!enabled) return Result::AnalyticsDisabled;
    Json details = Json::Object();
    for (const auto& [key, value] : parameters) details.Set(key, value);
    // Without parameters an empty JSON object still follows the name, unlike in the overload
    // above.
    const std::string logged = std::string(name) + " " + details.Dump();
    return Service<StandIns>().Call("EngineAnalytics.CustomEvent", logged) ? Result::Ok : Result::Failed;
}
