#include "device/EngineAnalytics.h"

#include "device/StandIns.h"
#include "engine/object/AppState.h"

EngineAnalytics::Result EngineAnalytics::CustomEvent(std::string_view name) const {
    if (!enabled) return Result::AnalyticsDisabled;
    return Service<StandIns>().Call("EngineAnalytics.CustomEvent", name) ? Result::Ok : Result::Failed;
}
