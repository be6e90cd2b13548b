#include "device/AttributionSdk.h"

#include <fmt/format.h>

#include "device/StandIns.h"
#include "engine/object/AppState.h"

void LocalAttributionSdk::Init() {
    Service<StandIns>().Call("Attribution.Init");
}

void LocalAttributionSdk::StopAllTracking() {
    Service<StandIns>().Call("Attribution.StopAllTracking");
}

void LocalAttributionSdk::ResumeAllTracking() {
    Service<StandIns>().Call("Attribution.ResumeAllTracking");
}

void LocalAttributionSdk::TrackAdRevenue(const AdRevenue& record) {
    // Only these four fields of the record are passed on, in this order, as in "banner shop 0.01
    // USD".
    const std::string details =
        fmt::format("{} {} {} {}", record.adType, record.placementName, record.revenue, record.currency);
    Service<StandIns>().Call("Attribution.TrackAdRevenue", details);
}

void LocalAttributionSdk::TrackEvent(std::string_view name) {
    Service<StandIns>().Call("Attribution.TrackEvent", name);
}
