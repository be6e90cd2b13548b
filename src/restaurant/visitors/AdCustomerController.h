#pragma once

#include "economy/unlocks/BfdType.h"
#include "save/PersistentVariable.h"
#include "staff/characters/SpecialCharacterController.h"

/// A visitor who does not sit down: it walks in to the counter when the visitor service lets it, waits under its
/// bubble, and offers something in its dialogue, of the kind `unlockableType`. It walks out again when the kitchen
/// opens or its dialogue sends it away.
class AdCustomerController : public SpecialCharacterController {
public:
    using AdCustomerHandler = Event<>;

    static void Describe(Schema<AdCustomerController>& s);

    /// Raised as a visitor starts walking out, before it is out of sight.
    static inline PerApp<AdCustomerHandler> OnLeave;

    void OnCreate() override;
    /// Ignored while one of the restaurant's dialogues runs.
    void OnPointerClick(const PointerEvent& event) override;

    /// Comes in, once the visitor service has allowed it.
    void Appear();
    /// The day is over: it may come again.
    void ResetAppearanceVariable() { hasAppeared.SetValue(false); }
    /// Whether there is still something of its kind to give.
    bool CharacterHasUnlockables() const;
    /// Walks out through the entrance to the street. Does nothing unless it is in.
    virtual void Leave();
    /// Back to where it waits while away.
    void FinishLeaving();

    /// A visitor of a kind that it cannot give would never come.
    void CheckContent(ContentCheck& check) override;

    bool HasAppeared() const { return hasAppeared.Value(); }
    BfdType UnlockableType() const { return unlockableType; }
    bool IsEventCharacter() const { return isEventCharacter; }
    bool Appeared() const { return appeared; }
    bool CanAppear() const { return canAppear; }
    void SetCanAppear(bool value) { canAppear = value; }

private:
    PersistentVariable<bool> hasAppeared;
    BfdType unlockableType = BfdType::Other;
    bool canAppear = false;
    bool isEventCharacter = false;
    bool appeared = false;
    Vec2 initialPos{0, 0};
};

/// A visitor of the same build that the scene places: one that the scene data marks as `appeared` walks in as the
/// restaurant opens and waits under its bubble; it walks out when the kitchen opens or its dialogue sends it away.
class EventCustomerController : public SpecialCharacterController {
public:
    static void Describe(Schema<EventCustomerController>& s);

    void OnCreate() override;
    void OnStart() override;
    void OnPointerClick(const PointerEvent& event) override;

    virtual void Leave();
    void FinishLeaving();

    bool HasAppeared() const { return hasAppeared.Value(); }
    BfdType UnlockableType() const { return unlockableType; }
    bool Appeared() const { return appeared; }

private:
    PersistentVariable<bool> hasAppeared;
    BfdType unlockableType = BfdType::Other;
    bool canAppear = false;
    bool appeared = false;
    Vec2 initialPos{0, 0};
};
