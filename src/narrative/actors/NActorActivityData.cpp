/*
 * Narrows an activity's controller to the actor kind, both when the game asks for it and when
 * content is checked.
 */
#include "narrative/actors/NActorActivityData.h"

#include "engine/assets/ContentCheck.h"
#include "narrative/actors/NActorActivityController.h"

Ref<NActorActivityController> NActorActivityData::ActorActivityController() {
    const Ref<NActivityController> controller = ActivityController();
    const auto actor = controller.As<NActorActivityController>();
    // Having no controller at all passes silently; only one of the wrong kind is reported.
    if (controller && !actor) Log::Fault("{} has no NActorActivityController", FullDataName());
    return actor;
}

void NActorActivityData::CheckContent(ContentCheck& check) {
    NActivityData::CheckContent(check);
    const Ref<NActivityController> controller = ActivityController();
    if (controller && !controller.As<NActorActivityController>()) {
        check.Problem(*this, "an actor's object needs an NActorActivityController");
    }
}
