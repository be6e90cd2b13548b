#pragma once

// Commands that a visitor's dialogue uses to send it on its way.

#include "economy/unlocks/AdUnlocks.h"
#include "economy/unlocks/BfdType.h"
#include "engine/flowchart/Command.h"

class AdCustomerController;
class CoinDropperController;

/// Sends the coin dropper strolling, and goes on as soon as he sets off.
class CoinDropperCommand final : public Command {
public:
    static void Describe(Schema<CoinDropperCommand>& s);

    void OnEnter() override;
    void OnExit() override;
    std::string GetSummary() const override;

private:
    void FinishCommand();

    BfdType specialCharacterType = BfdType::Other;
    Ref<CoinDropperController> controller;
};

/// Walks out the visitor who is in, of that kind or of kind `Other`: one of the candidates of the last wave, or failing
/// that any in the scene.
class SpecialCharacterLeave final : public Command {
public:
    static void Describe(Schema<SpecialCharacterLeave>& s);

    void OnEnter() override;
    std::string GetSummary() const override;

private:
    Ref<AdCustomerController> FindIn(const AdUnlocks::Visitors& visitors) const;

    BfdType specialCharacterType = BfdType::Employee;
    Ref<AdCustomerController> controller;
};
