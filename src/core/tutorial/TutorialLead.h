#pragma once

#include "core/hub/Singleton.h"
#include "engine/object/Event.h"

/// What the features of play ask of the component that leads the first run (`KNTutorialManager`) and of the steps that
/// it holds, without knowing them.
class TutorialLead {
public:
    /// The first active lead of the world, remembered until it is destroyed; empty in a scene without one.
    static Ref<TutorialLead> Find() { return FindCached<TutorialLead>(); }
    /// Restaurant 2 is open and its chef has not yet shown his kitchen; false without a lead.
    static bool AwaitsR2KitchenTutorial() {
        const Ref<TutorialLead> lead = Find();
        return lead && lead->AwaitsSecondKitchen();
    }

    virtual ~TutorialLead() = default;

    virtual bool AwaitsSecondKitchen() const = 0;
    /// The cooking step's hand goes, as stacking stops; nothing without the step.
    virtual void DisableCookingHand() = 0;
    /// An order taken in the dining room, told to the last taught step; nothing without the step.
    virtual void AddToCustomerCount() = 0;
    /// The coin step's event that lets the table money collect itself; null without the step.
    virtual Event<>* AutocollectAvailable() = 0;
    /// Ends the last taught step, and with it the tutorial.
    virtual void FinishIdle() = 0;
};

/// The first run's free-play step, as the promote bar reaches it.
class FreePlayStep {
public:
    virtual ~FreePlayStep() = default;
    /// The bar has filled: the taster's talk goes on to the free wave.
    virtual void ThrowLAdDialog() = 0;
};

/// The main bar's lesson in restaurant 2, as the decoration menu asks after it.
class MainBarLesson {
public:
    virtual ~MainBarLesson() = default;
    virtual bool IsTutorialRunning() const = 0;
};
