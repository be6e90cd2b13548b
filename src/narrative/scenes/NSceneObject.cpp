#include "narrative/scenes/NSceneObject.h"

#include "narrative/scenes/NSceneData.h"
#include "narrative/scenes/NSceneManager.h"

void NSceneObject::Describe(Schema<NSceneObject>& s) {
    s.Field("sceneData", &NSceneObject::sceneData);
}

void NSceneObject::OnCreate() {
    NSceneManager::OnSceneLoadStart->Add(this, &NSceneObject::OnSceneLoadStartBase);
    NSceneManager::OnSceneLoadEnd->Add(this, &NSceneObject::OnSceneLoadEnd);
}

void NSceneObject::OnHidden() {
    NSceneManager::OnSceneLoadStart->Remove(this, &NSceneObject::OnSceneLoadStartBase);
    NSceneManager::OnSceneLoadEnd->Remove(this, &NSceneObject::OnSceneLoadEnd);
}

void NSceneObject::OnSceneLoadStartBase(int, ActivityIds& overwrittenActivities) {
    overwrittenActivities = OnSceneLoadStart(overwrittenActivities);
}
