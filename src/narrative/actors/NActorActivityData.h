#pragma once

#include "narrative/activities/NActivityData.h"

class NActorActivityController;

/// A figure that dialogues put on the stage.
class NActorActivityData : public NActivityData {
public:
    NRequiredActivityInfo RequiredSubclassInfo() const override {
        return {typeid(NActorActivityData), NActivityType::Actor};
    }

    /// Empty when it has no object. A controller of another kind is a fault, and gives none.
    Ref<NActorActivityController> ActorActivityController();

    void CheckContent(ContentCheck& check) override;
};
