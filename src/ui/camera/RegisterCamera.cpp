/*
 * Adds the four camera components to the registry in one call, so that callers need none of their
 * headers.
 */
#include "ui/camera/RegisterCamera.h"

#include "engine/assets/Registry.h"
#include "ui/camera/CameraBounds.h"
#include "ui/camera/CameraCulling.h"
#include "ui/camera/CameraDrag.h"
#include "ui/camera/CameraMovementController.h"

void RegisterCamera(Registry& registry) {
    registry.Add<CameraBounds, CameraCulling, CameraDrag, CameraMovementController>();
}
