#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "save/PersistentVariable.h"

class AdCustomerController;

/// Decides when a visitor walks in. At the start of each wave after the first-run tutorial, one of the restaurant's
/// visitors who still has something to give may come, by a roll against `probabilityToAppear`; while a new ingredient
/// is waiting to be unlocked, the ingredient visitor comes without a roll. Only one visitor is in at a time. Once per
/// day of the game clock the visitors forget that they came.
class AdUnlocks : public Component {
public:
    using Visitors = std::vector<Ref<AdCustomerController>>;

    static void Describe(Schema<AdUnlocks>& s);

    void OnStart() override;

    DateTime CustomerResetTime() const { return customerResetTime.Value(); }
    void SetCustomerResetTime(DateTime date) { customerResetTime.SetValue(date); }
    bool CanUnlockIngredient() const { return canUnlockIngredient.Value(); }
    /// The candidates of the last wave, in the scene's order.
    const Visitors& AdCustomers() const { return adCustomers; }

    /// The customer spawner calls this as a wave starts.
    void SetPossibleCustomerAppearance();
    void ShowCharacterIfPossible();
    /// Lists the scene's visitors who have something left to give.
    void AddAdCustomers();
    void ResetCharacterAppearance();
    /// Whether `targetTime` has come on the game clock.
    static bool ResetTimeHasPassed(DateTime targetTime);
    /// Remembers the start of today.
    void SetCharacterResetTime();

    /// A visitor has been allowed in: each with `CanAppear` set then comes.
    Event<> OnCanAppear;
    /// A new day: the visitors may come again.
    Event<> OnResetCustomers;

private:
    Routine SetCharacterTimer();
    bool ResetIsDue() const;

    /// In percent; a value p lets a visitor in (p + 1) times in 100.
    int probabilityToAppear = 0;
    PersistentVariable<DateTime> customerResetTime;
    PersistentVariable<bool> canUnlockIngredient;
    Visitors adCustomers;
};
