/*
 * Adds the components of this folder to the registry in one place: the fitted layouts, the mask
 * shape, the dragger, the link opener and the object switch.
 */
#include "ui/components/RegisterUiComponents.h"

#include "engine/assets/Registry.h"
#include "ui/components/EnableDisableSceneObject.h"
#include "ui/components/FittedLayouts.h"
#include "ui/components/LinkOpener.h"
#include "ui/components/OverrideSpriteGeometry.h"
#include "ui/components/UIDragger.h"

void RegisterUiComponents(Registry& registry) {
    registry.Add<ScaleRectTransformDependingScreenOrientation, SetRectTransformDepedingScreenOrientation>();
    registry.Add<Calcule, AutoHeight, OverrideSpriteGeometry, UIDragger, LinkOpener, EnableDisableSceneObject>();
}
