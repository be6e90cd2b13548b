#pragma once

#include "core/tutorial/FirstRunCues.h"
#include "core/tutorial/TutorialBlockBase.h"
#include "engine/scene/Routine.h"

class CustomerController;
class Flowchart;

/// The first run's last taught step: Zozizi sends a wave in, a hand points at a guest, and the first order that the
/// player takes in the dining room ends the tutorial. While it runs, the game plays much as after the tutorial.
class IdleTutorialBlock : public TutorialBlockBase {
public:
    using IdleTutorial = Event<>;

    static void Describe(Schema<IdleTutorialBlock>& s);

    /// The chef starts his rest when the step starts.
    static inline PerApp<IdleTutorial>& OnIdleBlockStarted = FirstRunCues::IdleStarted;

    void StartBlock();
    void FinishBlock();
    /// Shows the hand over a guest half a second later, or hides it.
    void ToggleTapHand(bool status);
    /// Every order taken in the dining room while the tutorial is unfinished. The first one during the step ends it.
    void AddToCustomerCount();

    bool BlockActive() const { return blockActive; }
    int CustomersServed() const { return customersServed; }

private:
    Routine DelayToSearchCustomers();
    Routine DelayHand();
    /// A guest of the scene, one in a seat if there is one; or none.
    static Ref<CustomerController> AnyCustomer();
    /// A guest in a seat, or none.
    static Ref<CustomerController> SeatedCustomer();

    Ref<GameObject> promote;
    Ref<GameObject> tapHand;
    int customersServed = 0;
    bool blockActive = false;
    Ref<Flowchart> flowchart;
    Ref<CustomerController> firstCustomer;
};
