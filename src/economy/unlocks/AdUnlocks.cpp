/*
 * Chooses the visitor who may walk in, and restarts the visitors' day.
 * SetPossibleCustomerAppearance rebuilds the candidate list, gives up if it finds a visitor
 * already in, and then either flags the ingredient visitor or leaves a random draw to
 * ShowCharacterIfPossible. Both paths flag the visitor before raising OnCanAppear, because the
 * flag tells who comes. Apart from that, a routine compares the saved reset date with the game
 * clock and raises OnResetCustomers when a new day has begun.
 */
#include "economy/unlocks/AdUnlocks.h"

#include "core/time/NTimeManager.h"
#include "core/tutorial/FirstRun.h"
#include "engine/App.h"
#include "engine/base/Random.h"
#include "restaurant/visitors/AdCustomerController.h"

namespace {

constexpr double kResetCheckSeconds = 1;
constexpr int kRollRange = 100;

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void AdUnlocks::Describe(Schema<AdUnlocks>& s) {
    s.Field("probabilityToAppear", &AdUnlocks::probabilityToAppear);
    s.Field("customerResetTime", &AdUnlocks::customerResetTime).Required();
    s.Field("canUnlockIngredient", &AdUnlocks::canUnlockIngredient).Required();
    s.Action("SetPossibleCustomerAppearance", &AdUnlocks::SetPossibleCustomerAppearance);
}

void AdUnlocks::OnStart() {
    StartRoutine(SetCharacterTimer());
}

void AdUnlocks::AddAdCustomers() {
    Log::Info("{} - AddAdCustomers", Owner().Name());
    adCustomers = FindObjectsOfType<AdCustomerController>();
    std::erase_if(adCustomers, [](const Ref<AdCustomerController>& visitor) {
        if (visitor->CharacterHasUnlockables()) return false;
        Log::Info("{} - AddAdCustomers REMOVE", visitor->Owner().Name());
        return true;
    });
}

void AdUnlocks::SetPossibleCustomerAppearance() {
    AddAdCustomers();
    for (const Ref<AdCustomerController>& visitor : adCustomers) {
        Log::Info("{} - SetPossibleCustomerAppearance, customer: {}, Appeared: {}", Owner().Name(),
                  visitor->Owner().Name(), TrueOrFalse(visitor->Appeared()));
        // One visitor at a time.
        if (visitor->Appeared()) return;
    }
    // An event visitor waits at the same counter, so nobody else comes while one is in.
    for (const Ref<EventCustomerController>& visitor : FindObjectsOfType<EventCustomerController>()) {
        if (visitor->Appeared()) return;
    }
    if (adCustomers.empty() || !FirstRun::IsFinished()) return;
    Log::Info("{} - SetPossibleCustomerAppearance, THEre ARE CUSTOMERS, CanUnlockIngredient: {}", Owner().Name(),
              TrueOrFalse(CanUnlockIngredient()));
    if (!CanUnlockIngredient()) return ShowCharacterIfPossible();
    // A new ingredient brings its visitor without a roll, or nobody.
    const auto seller = std::ranges::find_if(adCustomers, [](const Ref<AdCustomerController>& visitor) {
        return visitor->UnlockableType() == BfdType::Ingredient;
    });
    if (seller == adCustomers.end()) return;
    (*seller)->SetCanAppear(true);
    OnCanAppear.Raise();
}

void AdUnlocks::ShowCharacterIfPossible() {
    Log::Info("{} - ShowCharacterIfPossible", Owner().Name());
    Log::Info("AdCustomers--------");
    bool anyIn = false;
    for (const Ref<AdCustomerController>& visitor : adCustomers) {
        Log::Info("{} Appeared {}", visitor->Owner().Name(), TrueOrFalse(visitor->Appeared()));
        anyIn = anyIn || visitor->Appeared();
    }
    // This method can also be called on its own, so it tests again for a visitor who is in. The
    // empty test keeps the draw below from indexing an empty list.
    if (anyIn || adCustomers.empty()) return;

    const int index = Chance().Range(0, static_cast<int>(adCustomers.size()));
    // Flagged before the roll; a failed roll takes the flag back below.
    adCustomers[static_cast<std::size_t>(index)]->SetCanAppear(true);
    Log::Info("{} - ShowCharacterIfPossibl, rndA: {}", Owner().Name(), index);
    const int roll = Chance().Range(0, kRollRange);
    Log::Info("{} - ShowCharacterIfPossibl, rndB: {}", Owner().Name(), roll);
    // Rolls run from 0 to 99. With a probability of 30, rolls 0 to 30 pass and 31 to 99 fail; 99
    // or more passes every time.
    if (probabilityToAppear >= roll) {
        Log::Info("{} - ShowCharacterIfPossibl, CAN APPEAR", Owner().Name());
        OnCanAppear.Raise();
        return;
    }
    Log::Info("{} - ShowCharacterIfPossibl, CANT APPEAR", Owner().Name());
    for (const Ref<AdCustomerController>& visitor : adCustomers) visitor->SetCanAppear(false);
}

bool AdUnlocks::ResetTimeHasPassed(DateTime targetTime) {
    return targetTime <= NTimeManager::CurrentTime();
}

bool AdUnlocks::ResetIsDue() const {
    // The saved date is a midnight, so the reset follows the calendar and not the hour of the last
    // one: saved as the 5th at 0:00, it is due from the 6th at 0:00.
    return ResetTimeHasPassed(CustomerResetTime().AddDays(1));
}

void AdUnlocks::ResetCharacterAppearance() {
    if (!ResetIsDue()) return;
    // Saving today's date first makes ResetIsDue false until the next midnight, so the event is
    // raised once a day. After several days away there is still just one reset.
    SetCharacterResetTime();
    OnResetCustomers.Raise();
}

void AdUnlocks::SetCharacterResetTime() {
    SetCustomerResetTime(NTimeManager::CurrentTime().Date());
}

Routine AdUnlocks::SetCharacterTimer() {
    for (;;) {
        co_await RealSeconds{kResetCheckSeconds};
        if (ResetIsDue()) ResetCharacterAppearance();
    }
}
