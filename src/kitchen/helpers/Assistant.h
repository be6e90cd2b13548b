#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "save/PersistentVariable.h"

class Animator;
class Collider;
class VerifyOrder;

/// The assistant, once befriended, stands at the left edge of the kitchen. A tap on her completes every order that is
/// up on a balloon, one after another and without cooking, and then she rests for `cooldown`. A tap when nobody waits
/// for food leaves her idle, and untappable, for the rest of the visit.
class Assistant : public Component, public PointerClickHandler {
public:
    static void Describe(Schema<Assistant>& s);
    void CheckContent(ContentCheck& check) override;

    void OnShown() override;
    void OnPointerClick(const PointerEvent& event) override;

    int AssistantFriendship() const { return assistantVariable.Value(); }

    void SetAssistantPosition();
    /// Her entrance clip ends in this.
    void SetAfterEntrance();

private:
    Routine CompleteAllOrders();
    Routine SetAfterCooldown();

    PersistentVariable<int> assistantVariable;
    float cooldown = 40;
    float waitBetweenPops = 0.4f;
    /// How far in from the screen's edge she stands, in world units, so that all of her shows.
    float edgeOffset = 0;
    std::vector<Ref<VerifyOrder>> verifyOrders;
    Ref<Animator> animKitchen;

    bool hasAppeared = false;
    Ref<Animator> anim;
    Ref<Collider> col;
};
