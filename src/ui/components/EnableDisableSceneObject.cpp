/*
 * Switches one object on and off and plays an opening or a closing sound, each through its own
 * action registered by name. Showing or hiding the object plays nothing by itself, so whoever
 * wants both must call both actions.
 */
#include "ui/components/EnableDisableSceneObject.h"

#include "core/hub/Marrow.h"
#include "ui/audio/ToolAudioManager.h"

namespace {

// The audio manager is looked up for each sound, and the sound is skipped when there is none at
// that moment.
void PlayOnce(const std::string& sound) {
    const Ref<ToolAudioManager> audio = Marrow::AudioManager();
    if (audio && !sound.empty()) audio->PlaySoundOneShotByName(sound, true);
}

}  // namespace

void EnableDisableSceneObject::Describe(Schema<EnableDisableSceneObject>& s) {
    s.Field("objectToChange", &EnableDisableSceneObject::objectToChange);
    s.Field("openSFX", &EnableDisableSceneObject::openSFX).Names("sound");
    s.Field("closeSFX", &EnableDisableSceneObject::closeSFX).Names("sound");
    s.Action("EnableGO", &EnableDisableSceneObject::EnableGO);
    s.Action("DisableGO", &EnableDisableSceneObject::DisableGO);
    s.Action("EnterSound", &EnableDisableSceneObject::EnterSound);
    s.Action("ExitSound", &EnableDisableSceneObject::ExitSound);
}

void EnableDisableSceneObject::EnableGO() {
    // The object is optional: without one, this and `DisableGO` do nothing, and the sounds still
    // work.
    if (objectToChange) objectToChange->SetActive(true);
}

void EnableDisableSceneObject::DisableGO() {
    if (objectToChange) objectToChange->SetActive(false);
}

void EnableDisableSceneObject::EnterSound() const {
    PlayOnce(openSFX);
}

void EnableDisableSceneObject::ExitSound() const {
    PlayOnce(closeSFX);
}
