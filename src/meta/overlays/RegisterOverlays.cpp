/*
 * Adds the manager of the four celebrations, each of those overlays, and the curtain to the
 * registry in a single call.
 */
#include "meta/overlays/RegisterOverlays.h"

#include "engine/assets/Registry.h"
#include "meta/overlays/BFDsManager.h"
#include "meta/overlays/BasicCurtain.h"
#include "meta/overlays/NewCustomerBFD.h"
#include "meta/overlays/RatingBFD.h"
#include "meta/overlays/UnlockBFD.h"
#include "meta/overlays/WaveEndBFD.h"

void RegisterOverlays(Registry& registry) {
    registry.Add<BFDsManager, WaveEndBFD, UnlockBFD, NewCustomerBFD, RatingBFD, BasicCurtain>();
}
