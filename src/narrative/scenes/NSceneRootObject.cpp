/*
 * Tells the schema about the field that scene root objects hold.
 */
#include "narrative/scenes/NSceneRootObject.h"

#include "narrative/scenes/NSceneData.h"

void NSceneRootObject::Describe(Schema<NSceneRootObject>& s) {
    s.Field("sceneData", &NSceneRootObject::sceneData);
}
