#include "device/AttributionSdk.h"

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
