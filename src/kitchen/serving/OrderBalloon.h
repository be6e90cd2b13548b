#pragma once

#include "engine/scene/Component.h"
#include "kitchen/orders/OrdersManager.h"

class Animator;
class BalloonDropCollider;
class Image;
class OrdersInKitchen;

/// Shows one open order after another, and hides when none is left. Its first child holds the dish's picture.
class OrderBalloon : public Component {
public:
    static void Describe(Schema<OrderBalloon>& s);
    void CheckContent(ContentCheck& check) override;
    /// A balloon has been refilled after an exit.
    static inline PerApp<Event<Ref<OrderBalloon>>> OnOrderCreated;
    static inline PerApp<Event<>> OnBalloonOnCooldown;

    void OnCreate() override;

    /// The order that it shows, or has reserved.
    const OrderRef& BalloonRecipe() const { return balloonRecipe; }
    Ref<BalloonDropCollider> DropCollider() const { return dropCollider; }
    /// No order is left for it.
    bool SetToFinish() const { return setToFinish; }

    /// Shows or hides it together with its drop area.
    void SetShown(bool shown);
    /// Takes the oldest order that no balloon has, or hides.
    void StartBalloon();
    /// Brings the balloon in with that dish, and the face of its order's customer.
    void CreateBalloonOrder(Ref<Recipe> recipe);
    /// Its order has just been served or rejected.
    void SetOnExit();
    /// The "Enter" and "Exit" clips end in these two.
    void SetAfterEnter() { entered = true; }
    void SetAfterExit();
    /// Enters again if a second has not been enough.
    Routine CheckIfEnteredCorrectly();

    /// A dish is pictured, and may be served.
    bool isActive = false;

private:
    void AssignClientSpriteToBalloon();
    void Refill();
    Routine RefillAfterCooldown();

    float orderScale = 1.5f;
    float orderPositionY = 20;
    Ref<OrdersInKitchen> ordersInKitchen;
    Ref<BalloonDropCollider> dropCollider;
    Ref<Image> clientSprite;

    Ref<GameObject> parent;
    Ref<Animator> anim;
    Ref<GameObject> newOrder;
    OrderRef balloonRecipe;
    bool shouldResetImmediately = false;
    bool setToFinish = false;
    bool entered = false;
};
