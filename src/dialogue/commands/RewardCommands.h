#pragma once

// Commands that give the player something and celebrate it with the unlock overlay.

#include "economy/unlocks/BfdType.h"
#include "engine/flowchart/Command.h"

class NStoreObject;
class Sprite;
class UnlockBFD;

/// Shows the unlock overlay with a picture, and goes on when the player has seen it.
class ThrowUnlockBFD : public Command {
public:
    static void Describe(Schema<ThrowUnlockBFD>& s);

    void OnEnter() override;
    void OnExit() override;

protected:
    // Empty for a reward that the overlay shows as it stands.
    /// Sets up the overlay before it is shown.
    virtual void Prepare(UnlockBFD&) {}

private:
    void FinishCommand();

    Ref<Sprite> itemToUnlock;
    BfdType itemType = BfdType::Employee;
    Ref<UnlockBFD> bfd;
};

/// The unlock overlay for a new employee, under the employee's name.
class ThrowEmployeeUnlockBFD final : public ThrowUnlockBFD {
public:
    static void Describe(Schema<ThrowEmployeeUnlockBFD>& s);

protected:
    void Prepare(UnlockBFD& overlay) override;

private:
    std::string employeeKey;
};

/// Gives a random outfit or piece of furniture not yet owned, or the next ingredient, and goes on once the overlay has
/// been seen or coins were given in its place. With nothing to give it goes on at once.
class UnlockMiscItemCommand final : public Command {
public:
    static void Describe(Schema<UnlockMiscItemCommand>& s);

    void OnEnter() override;
    void OnExit() override;
    std::string GetSummary() const override;

private:
    void FinishCommand();

    BfdType bfdType = BfdType::Outfit;
    Ref<UnlockBFD> bfd;
};

/// Owns a product of a store, by name, with no celebration.
class UnlockStoryItemCommand final : public Command {
public:
    static void Describe(Schema<UnlockStoryItemCommand>& s);

    void OnEnter() override;
    void CheckContent(ContentCheck& check) override;

private:
    std::string itemToUnlock;
    Ref<NStoreObject> store;
};
