#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "kitchen/orders/OrdersManager.h"

class Animator;
class CookingParticles;
class DragOrder;
class FinishOrder;
class KitchenManager;
class OrderBalloon;
class OrdersCombo;
class OrdersCounter;
class StackIngredients;
class TapsToFinish;

/// Judges what is offered to one balloon. The right dish feeds its customer; anything else loses the order for good.
class VerifyOrder : public Component, public PointerClickHandler, public DropHandler {
public:
    static void Describe(Schema<VerifyOrder>& s);
    void CheckContent(ContentCheck& check) override;
    static inline PerApp<Event<>> OnDroppedOnBalloon;

    void OnCreate() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDrop(const PointerEvent& event) override;

    Ref<OrderBalloon> Balloon() const { return orderBalloon; }
    /// Whether there is a finished dish, and it is the one that the balloon asks for.
    bool VerifyBalloon() const;
    /// Called from outside, it completes the order with no dish.
    void SetAsCompletedOrder();
    Routine WaitAndShowBalloon(Ref<OrderBalloon> balloonToShow);

private:
    /// In real seconds, for all balloons.
    static inline PerApp<double> lastOrderTime;

    void GetFinishedOrder(Ref<GameObject> dish) { order = dish; }
    void SetBalloonInteraction(bool fromDrag);
    void OnDishArrived();
    void TakeDish();
    void ResetOrder();
    void Verify(bool fits);
    void WrongOrder();
    void CloseOrder();
    /// The lesson of a new recipe is told that its dish was served.
    void FinishExtraRecipe();
    Routine WaitToExit(float waitSeconds);

    int balloonIdx = 0;
    Ref<Animator> anim;
    Ref<KitchenManager> kitchenManager;
    Ref<StackIngredients> stackIngredients;
    Ref<OrdersCounter> ordersCounter;
    Ref<OrdersCombo> ordersCombo;
    Ref<OrderBalloon> orderBalloon;
    Ref<CookingParticles> cookingFX;
    Ref<TapsToFinish> tapsToFinish;
    Ref<FinishOrder> finishOrder;
    Ref<DragOrder> dragOrder;

    /// The finished dish, or what was dropped here.
    Ref<GameObject> order;
    /// What the flying dish was sent to, and from where.
    OrderRef aimedAt;
    Vec2 takeOff{0, 0};
    bool completedNormally = false;
};
