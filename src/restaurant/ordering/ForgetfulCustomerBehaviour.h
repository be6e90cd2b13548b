#pragma once

#include "restaurant/ordering/IdleCustomerBehaviour.h"

/// A customer who shows an order and forgets it by turns, until it is taken or the kitchen opens.
class ForgetfulCustomerBehaviour : public IdleCustomerBehaviour {
public:
    static void Describe(Schema<ForgetfulCustomerBehaviour>& s);

    void OnCreate() override;
    void OnShown() override;
    void OnHidden() override;

    void WithdrawOrder() override;
    void SetWaitForOrder() override;
    void ResetBalloon() override;

protected:
    Routine SetThinkingWait(float waitSeconds, Ref<Recipe> recipe) override;
    void SetOrder(Ref<Recipe> recipe) override;

private:
    Routine ForgetAndRemember();
    void SetAsNormalWhenCooking();
    void StopListeningToKitchen();
    void ShowParticles() { particles->SetActive(true); }
    void HideParticles() { particles->SetActive(false); }

    /// How long the order stays forgotten, and how long shown.
    float thinkingDuration = 5;
    float orderDuration = 5;
    Ref<GameObject> particles;

    /// It has stopped forgetting.
    bool isNormal = false;
    bool isSeated = false;
    Ref<Recipe> cachedOrder;
    RoutineHandle forgetting;
};
