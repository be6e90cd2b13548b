#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "save/PersistentVariable.h"

class Animator;
class Collider;
class OrderBalloon;
class OrdersInKitchen;

/// The waitress, once befriended, helps in the kitchen: she shows up under a balloon that waits out its cooldown, and a
/// tap on her refills every such balloon at once. Then she rests for `cooldownTime`. She checks the friendship once,
/// when the kitchen opens.
class Waitress : public Component, public PointerClickHandler {
public:
    static void Describe(Schema<Waitress>& s);
    void CheckContent(ContentCheck& check) override;

    void OnCreate() override;
    void OnPointerClick(const PointerEvent& event) override;

    int WaitressFriendship() const { return waitressVariable.Value(); }
    bool IsShown() const { return shown; }
    bool IsResting() const { return isCooldown; }

    void UpdateWaitressOnBalloonHidden();
    void UpdateWaitressOnBalloonShown(Ref<OrderBalloon> balloon);
    void AdjustWaitress();
    /// Her "Order" clip calls it as she hands the dishes over.
    void BringAllOrders();

private:
    Routine ShowWaitress();
    Routine HideWaitress();
    Routine SetAfterCooldown();
    bool AnyBalloonOnCooldown() const;

    PersistentVariable<int> waitressVariable;
    float cooldownTime = 30;
    Ref<OrdersInKitchen> ordersInKitchen;

    bool isCooldown = false;
    bool isShowing = false;
    bool isHiding = false;
    bool shown = false;
    Ref<Animator> anim;
    Ref<Collider> col;
    Ref<OrderBalloon> currentBallon;
};
