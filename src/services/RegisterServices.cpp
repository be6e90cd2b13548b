/*
 * Enters the service types in the engine's registry, grouped by area: ads, offerwall, analytics,
 * attribution, notifications, HTTP, GraphQL and cloud. A derived type has its own entry even when
 * it adds nothing to its base, as `KNAdsManager` does beside `AdsManager`. `MedlarAds` and its
 * format managers have no entry here: `AdsManager` adds the first to its own object while running,
 * and `MedlarAds` adds the others.
 */
#include "services/RegisterServices.h"

#include "engine/assets/Registry.h"
#include "services/ads/AdsManager.h"
#include "services/ads/QuillonOfferwall.h"
#include "services/ads/ToolAdsManager.h"
#include "services/analytics/MWAnalyticsAdapter.h"
#include "services/analytics/ToolAnalitycsManager.h"
#include "services/attribution/PennantSessionTracking.h"
#include "services/attribution/SorrelManager.h"
#include "services/backend/GraphqlServices.h"
#include "services/cloud/CloudAvatarData.h"
#include "services/cloud/CloudData.h"
#include "services/cloud/CloudManager.h"
#include "services/cloud/LocalData.h"
#include "services/http/HttpRequestCore.h"
#include "services/notifications/KNNotifications.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/ToggleNotifications.h"

void RegisterServices(Registry& registry) {
    registry.Add<ToolAdsManager, AdsManager, KNAdsManager>();
    registry.Add<QuillonOfferwall>();
    registry.Add<MWAnalyticsAdapter, CorbelManager, ToolAnalitycsManager, StagekitAnalyticsManager>();
    registry.Add<PennantSessionTracking, SorrelManager, LarkspurTracking>();
    registry.Add<NotificationManager, KNNotifications, ToggleNotifications>();
    registry.Add<HttpRequestCore>();
    registry.Add<GraphqlServices, GraphqlConfig>();
    registry.Add<CloudManager, CloudData, CloudAvatarData, LocalData>();
}
