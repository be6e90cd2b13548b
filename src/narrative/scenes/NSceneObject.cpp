/*
 * Subscribes each scene object to the manager's load events and lets it replace the forced
 * activity ids.
 */
#include "narrative/scenes/NSceneObject.h"

#include "narrative/scenes/NSceneData.h"
#include "narrative/scenes/NSceneManager.h"

void NSceneObject::Describe(Schema<NSceneObject>& s) {
    s.Field("sceneData", &NSceneObject::sceneData);
}

void NSceneObject::OnCreate() {
    ListenWhileShown(*NSceneManager::OnSceneLoadStart, &NSceneObject::OnSceneLoadStartBase);
    ListenWhileShown(*NSceneManager::OnSceneLoadEnd, &NSceneObject::OnSceneLoadEnd);
}

void NSceneObject::OnSceneLoadStartBase(int, ActivityIds& overwrittenActivities) {
    // Writes into the event's shared list, so later handlers and the load see the result.
    overwrittenActivities = OnSceneLoadStart(overwrittenActivities);
}
