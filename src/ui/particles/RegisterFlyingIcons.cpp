/*
 * Adds `CurvedAnimation`, `ParticleController` and `KelpParticles` to the given registry in a
 * single call.
 */
#include "ui/particles/RegisterFlyingIcons.h"

#include "engine/assets/Registry.h"
#include "ui/particles/CurvedAnimation.h"
#include "ui/particles/KelpParticles.h"
#include "ui/particles/ParticleController.h"

void RegisterFlyingIcons(Registry& registry) {
    registry.Add<CurvedAnimation, ParticleController, KelpParticles>();
}
