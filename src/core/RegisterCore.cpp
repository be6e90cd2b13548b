/*
 * Makes the core types known to the registry, grouped by area: hub, time, splash, events, pooling,
 * privacy, components and settings assets. RegisterCore does it all in one pass and finally leaves
 * a function to be run at startup.
 */
#include "core/RegisterCore.h"

#include "core/authoring/BuildSettings.h"
#include "core/components/AnimationEnd.h"
#include "core/components/ButtonResizer.h"
#include "core/components/ChangeTransformDependingScreenOrientation.h"
#include "core/events/EventsList.h"
#include "core/events/GameEvent.h"
#include "core/hub/Marrow.h"
#include "core/hub/MarrowManager.h"
#include "core/keys/VarCheckerData.h"
#include "core/pooling/BasicObjectMovement.h"
#include "core/pooling/GOPooler.h"
#include "core/privacy/GDPRPopUp.h"
#include "core/startup/BasicSetupData.h"
#include "core/startup/KNSplashScreenController.h"
#include "core/startup/SplashSceneLoader.h"
#include "core/startup/SplashScreenController.h"
#include "core/time/NTimeManager.h"
#include "core/time/TimeConfiguration.h"
#include "core/time/TimeTravelerController.h"
#include "engine/assets/Registry.h"

void RegisterCore(Registry& registry) {
    registry.Add<Marrow, MarrowManager, ToolDailyRewardsManager>();
    registry.Add<NTimeManager, TimeConfiguration, TimeTravelerController>();
    registry.Add<BasicSetupData, SplashScreenController, KNSplashScreenController, SplashSceneLoader>();
    // A template is added one instantiation at a time: CustomGameEvent<int> is covered here, while
    // another argument type would need its own entry.
    registry.Add<GameEvent, GameEventListener, IntGameEventListener, CustomGameEvent<int>>();
    registry.Add<EventsList, StagekitEventSummoner, StagekitEventInvoker>();
    registry.Add<GOPooler, BasicObjectMovement>();
    registry.Add<GDPRPopUp>();
    registry.Add<AnimationEnd, ButtonResizer, ChangeTransformDependingScreenOrientation>();
    // The last four come from BuildSettings.h and serve the packaging of a build.
    registry.Add<VarCheckerData, GameNameData, iOSPostProcessBuildData, SplashImageData, SorrelKeysData>();
    // Passes the function without calling it; it needs no NTimeManager object.
    registry.AtStartup(NTimeManager::ClearQueue);
}
