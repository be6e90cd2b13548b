/*
 * Makes the render components and the sprite asset known to a `Registry`, and names the loader for
 * picture files.
 */
#include "engine/render/RegisterRender.h"

#include "engine/assets/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/render/particles/ParticleSystem.h"

void RegisterRender(Registry& registry) {
    registry.Add<Camera, LineRenderer, ParticleSystem, SortingGroup, Sprite, SpriteMask, SpriteRenderer, WorldText>();
    // One loader serves all four, as `Sprite::FromFile` itself tells ".svg" from the bitmap
    // formats.
    for (const char* extension : {".svg", ".png", ".jpg", ".jpeg"}) registry.AddFileType(extension, &Sprite::FromFile);
}
