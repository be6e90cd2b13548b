/*
 * Ties an actor's rig to its data, plays its entrance and exit, and puts visual configurations on
 * it. A configuration found by name goes on to `LoadVisualConfig`, which sorts the sprite parts on
 * first use, notes the configuration under the layers it influences, then works through its
 * chunks. Lookups by name and by id both depend on the set that belongs to `character`. The notes
 * in `equipedConfigurations` only answer later questions; dressing does not read them.
 */
#include "narrative/actors/NActorActivityController.h"

#include "engine/animation/Animator.h"
#include "narrative/actors/ActorVisualConfiguration.h"
#include "narrative/actors/CharacterVisualConfigurationData.h"
#include "narrative/actors/MarrowCharacter.h"

void NActorActivityController::Describe(Schema<NActorActivityController>& s) {
    s.Extends<NActivityController>();
    s.Field("transitionAnimator", &NActorActivityController::transitionAnimator);
    s.Field("characterAnimator", &NActorActivityController::characterAnimator);
    s.Field("characterNarrativeColor", &NActorActivityController::characterNarrativeColor);
    s.Field("character", &NActorActivityController::character);
    s.Action("TriggerAnimation", &NActorActivityController::TriggerAnimation);
    s.Action("LoadConfigurationByName", &NActorActivityController::LoadConfigurationByName);
    s.Action("CleanRenderersChilds", &NActorActivityController::CleanRenderersChilds);
}

void NActorActivityController::OnCreate() {
    NActivityController::OnCreate();
    equipedConfigurations.clear();
    // Taken at creation, so later changes to the object's scale leave this value alone.
    originalScale = Owner().LocalScale();
    // The dialogue's poses and faces last while the actor is off stage.
    if (characterAnimator) characterAnimator->SetResetWhenHidden(false);
    if (!transitionAnimator) transitionAnimator = GetComponent<Animator>();
}

void NActorActivityController::CheckContent(ContentCheck& check) {
    if (characterAnimator) characterAnimator->ExpectStates(check, {kEnterState, kExitState});
}

void NActorActivityController::TriggerAnimation(std::string_view triggerName) {
    if (characterAnimator) characterAnimator->SetTrigger(triggerName);
}

void NActorActivityController::DoFadeAnimation(std::string_view stateName, std::string_view /*eventName*/) {
    if (characterAnimator) {
        characterAnimator->Play(stateName);
    } else {
        // "Move_In" shows the object; "Move_Out", or a misspelt name, hides it.
        Owner().SetActive(stateName == kEnterState);
    }
}

void NActorActivityController::LoadConfigurationByName(std::string_view configName) {
    const auto set = ActorConfigurationHelper::GetConfigurationForActor(character);
    if (const auto config = set ? set->GetDataByName(configName) : nullptr) LoadVisualConfig(config);
}

Ref<CharacterVisualConfigurationData> NActorActivityController::GetConfigById(int configId) const {
    const auto set = ActorConfigurationHelper::GetConfigurationForActor(character);
    return set ? set->GetDataById(configId) : nullptr;
}

void NActorActivityController::LoadVisualConfig(Ref<Configuration> config) {
    // Comes before the null test, so even an empty configuration gets the parts sorted. `Dress`
    // finds parts only through the groups, so this must also come before the loop.
    if (!renderersInitialized) SetUpRenderers();
    if (!config) return;
    EquipConfiguration(config);
    // When two chunks name the same part, the later one overwrites what both set. Extra objects
    // pile up instead: loading one configuration twice hangs them twice, unless
    // `CleanRenderersChilds` runs in between. They are added whatever the influence is.
    for (const Chunk& chunk : config->configurationChunks) {
        Dress(chunk, *config);
        AddExtraObjects(chunk);
    }
}

void NActorActivityController::EquipConfiguration(Ref<Configuration> configuration) {
    using enum BodyConfigMask;
    for (const BodyConfigMask layer : {Skin, Cloth, Hair, HairColor}) {
        // An influence of `Skin | Hair` is noted under those two layers, while `Cloth` and
        // `HairColor` keep what they had. `HairWithoutColor` is a separate bit and is noted
        // nowhere.
        if (configuration->Influences(layer)) equipedConfigurations[layer] = configuration;
    }
}

Ref<CharacterVisualConfigurationData> NActorActivityController::GetEquipedConfigByLayer(
    BodyConfigMask influence) const {
    const auto found = equipedConfigurations.find(influence);
    return found == equipedConfigurations.end() ? nullptr : found->second;
}
