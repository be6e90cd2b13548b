#pragma once

// Commands that put something over the game while the dialogue waits: the curtain, a video, the offerwall, the shop.

#include "engine/flowchart/Command.h"

class Animator;
class BasicCurtain;
class BooleanVariable;
class ModalWithClosePopup;
struct PlacementReward;

enum class CurtainMode { Enter, Exit };

/// Closes or opens the HUD's curtain, and goes on when it has.
class SetBasicCurtain final : public Command {
public:
    static void Describe(Schema<SetBasicCurtain>& s);

    void OnEnter() override;
    void OnExit() override;

private:
    void FinishCommand();

    CurtainMode mode = CurtainMode::Enter;
    Ref<Animator> curtain;
    Ref<BasicCurtain> curtainController;
};

/// Shows a rewarded video, and goes on when it ends with whether it was watched to the end in `resultVar`. With no
/// video to show it goes on at once, with false.
class WatchAdCommand final : public Command {
public:
    static void Describe(Schema<WatchAdCommand>& s);

    void OnEnter() override;
    std::string GetSummary() const override { return adPlacementName; }

private:
    void OnVideoEnded(const PlacementReward& reward, bool completed);
    void SetResult(bool completed);

    VariableLink<BooleanVariable> resultVar;
    std::string adPlacementName;
};

/// Opens the offerwall and goes on.
class OpenOfferwallCommand final : public Command {
public:
    // The command has no field that a flowchart sets.
    static void Describe(Schema<OpenOfferwallCommand>&) {}

    void OnEnter() override;
};

/// Opens the shop, and goes on when it is closed. Without a shop it goes on at once.
class OpenShopCommand final : public Command {
public:
    // The command has no field that a flowchart sets.
    static void Describe(Schema<OpenShopCommand>&) {}

    void OnEnter() override;

private:
    Routine WaitForShopToClose(Ref<ModalWithClosePopup> shop);
};
