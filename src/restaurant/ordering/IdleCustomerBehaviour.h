#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

class Animator;
class Collider;
class CustomerController;
class Recipe;
class Sprite;
class SpriteMask;
class SpriteRenderer;

/// A customer's balloon: it thinks, shows a dish, and once its order is taken counts down to the meal.
class IdleCustomerBehaviour : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(Schema<IdleCustomerBehaviour>& s);

    void OnCreate() override;
    void OnStart() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// An order is showing, and can be taken.
    bool OrderReady() const { return orderReady; }

    /// Opens the balloon on a question mark, and shows `recipe` after `waitSeconds`.
    void StartThinking(float waitSeconds, Ref<Recipe> recipe);
    /// Ends all thinking and showing, as when the customer is fed or sent away.
    virtual void WithdrawOrder();
    /// Takes the order as a tap would.
    void SetAsIdle();
    /// The order has been taken: the countdown starts.
    virtual void SetWaitForOrder();
    /// Serves a taken order at once. The boost clears the list of those ordering itself.
    void SetFood(bool isSpeedCooking);

    void SetFoodSelfServe(float eatingTime);
    Routine WaitToBeServed();

    virtual void ResetBalloon();
    /// Flashes a picture in the balloon.
    Routine SetBalloonAsSign(Ref<Sprite> sprite);
    /// Shows the hint and gives it; empty while no order is showing.
    Ref<GameObject> ShowTapHand();

    void CheckContent(ContentCheck& check) override;

protected:
    virtual Routine SetThinkingWait(float waitSeconds, Ref<Recipe> recipe);
    virtual void SetOrder(Ref<Recipe> recipe);
    /// Takes the dish out of the balloon, and the customer off the list of those ready to order.
    void HideOrder();
    static void OfferSpeedCooking();
    void Unlist();

    Ref<GameObject> questionMark;
    bool orderReady = false;
    Ref<CustomerController> controller;

private:
    void SetStartBalloon();
    void SetPressed(bool pressed);
    void StartEating();
    Routine CountDown(float duration);
    Routine LeaveAfter(float waitSeconds);
    /// Gives a picture its scale, the right way round on a mirrored customer.
    void Orient(GameObject& picture, float scale) const;

    Ref<GameObject> order;
    Ref<GameObject> timer;
    Ref<GameObject> tapHand;
    Ref<SpriteMask> timerMask;
    Ref<Animator> balloonAnim;
    float maxEatingWaitSeconds = 7;
    float minEatingWaitSeconds = 4;

    float eatingWaitSeconds = 0;
    Ref<Collider> col;
    Ref<SpriteRenderer> orderRend;
    bool isTouched = false;
    Vec2 balloonDefaultPos{0, 0};
    RoutineHandle thinking;
    RoutineHandle countdown;
};
