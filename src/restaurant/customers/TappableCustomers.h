#pragma once

#include "restaurant/customers/UnlockableCustomerController.h"

class ParticleSystem;
class SpriteMask;

/// A troublesome customer: it sits without ordering and acts when its countdown runs out, unless the player taps it
/// out first. The countdown runs only while it is seated and the kitchen is closed.
class TappableCustomerController : public UnlockableCustomerController {
public:
    static void Describe(Schema<TappableCustomerController>& s);

    void OnCreate() override;
    void OnShown() override;
    void OnStart() override;
    void Tick() override;
    void OnPointerClick(const PointerEvent& event) override;
    void ResetCustomer() override;

    int TapsToKickOut() const { return tapsToKickOut; }
    float SecondsLeft() const { return timer; }

protected:
    void SetSittingBehaviour() override;
    void ClearNonPayingCustomerSeat() override;

    virtual void UpdateTapsAndBar();
    /// What it does when its countdown runs out.
    virtual void SetEffect() = 0;
    /// Goes without paying.
    virtual void LeaveRestaurant();

    void ResetVars();
    /// Shows the bar over the seated customer, facing its way.
    void ShowBar(bool shown);
    void SetParticles();

    Ref<GameObject> fillBar;
    Ref<SpriteMask> barMask;
    float secondsToSetEffect = 10;
    int tapsToKickOut = 6;
    int currentTaps = 0;
    float fillFactor = 1;
    float timer = 0;
    bool isSitting = false;
    Vec2 fillBarScale{1, 1};
    std::string particlesPath = "Prefabs/Particles/Particle_Pop";
    Ref<ParticleSystem> prtPop;
};

/// Orders like anyone, but eats slowly; taps hurry it along. It leaves by its own countdown, and pays.
class SlowCustomerController : public TappableCustomerController {
public:
    static void Describe(Schema<SlowCustomerController>& s);

    void OnShown() override;
    void OnHidden() override;
    void OnStart() override;
    void Tick() override;
    void OnPointerClick(const PointerEvent& event) override;
    void SetAsIdleCustomer() override;
    void ResetCustomer() override;

    /// Ends the meal at once, as the animation data may ask.
    void SetOnDoneEating();

protected:
    void SetSittingBehaviour() override;
    void SetEatingBehaviour() override;
    // A slow eater only takes its time: unlike the stinky and the wrecker, it does nothing to the room.
    void SetEffect() override {}

private:
    void SetAsNormal();
    void StopListeningToKitchen();

    float reduceByTapFactor = 0.2f;
    float animationSpeed = 0.68f;
    bool isEating = false;
    bool isNormal = false;
    bool servedInDiningRoom = false;
};

/// Drives its seated neighbours away, one each countdown, until it is tapped clean; then it orders like anyone.
class StinkyCustomerController : public TappableCustomerController {
public:
    static void Describe(Schema<StinkyCustomerController>& s);

    void OnCreate() override;
    void OnShown() override;
    void OnPointerClick(const PointerEvent& event) override;
    void ResetCustomer() override;
    void OnObjectSpawned() override;

    bool IsClean() const { return isClean; }

protected:
    void SetEntryBehaviour() override;
    void SetSittingBehaviour() override;
    void UpdateTapsAndBar() override;
    void SetEffect() override;
    void LeaveRestaurant() override;

private:
    void RemoveFromStinkiesCount();
    Routine BecomeNormal();

    Ref<GameObject> stinkFX;
    bool isClean = false;
};

/// Breaks its table when its countdown runs out.
class WreckerCustomerController : public TappableCustomerController {
public:
    static void Describe(Schema<WreckerCustomerController>& s);

    void ResetCustomer() override;

protected:
    void SetSittingBehaviour() override;
    void SetEffect() override;
    void LeaveRestaurant() override;

private:
    Ref<GameObject> angryFX;
    Ref<GameObject> puffPrt;
};
