/*
 * Adds the pass manager, the example pass data and the popup's components to the given registry.
 */
#include "meta/pass/RegisterPass.h"

#include "engine/assets/Registry.h"
#include "meta/pass/ExamplePassData.h"
#include "meta/pass/ExamplePassPopup.h"
#include "meta/pass/PassSystemManager.h"

void RegisterPass(Registry& registry) {
    registry.Add<PassSystemManager, ExamplePassData, ExamplePassPopup, ExamplePassRewardTier, ExamplePassButtons>();
}
