#pragma once

#include "core/tutorial/TutorialLead.h"
#include "engine/assets/ContentId.h"
#include "engine/scene/Component.h"

class BasicCurtain;
class BrokenActivityController;
class NActivityController;
class Animator;

/// Restaurant 2 opens with its main bar broken. This leads the player to repair it in decoration mode: a hand on the
/// decoration button, the HUD's other ways out put away until the repair is done, and a mask while it runs. Once it is
/// done and decoration mode is left, the new chef's dialogue plays. The scene holds it only while the bar is broken.
class MainBarTutorialController : public Component, public MainBarLesson {
public:
    /// Activities of restaurant 2: its broken main bar, the new chef's dialogue and the chef behind the bar.
    static inline const ContentId kBrokenMainBar{"activity", 2460};
    static inline const ContentId kNewChefDialogue{"activity", 2002};
    static inline const ContentId kChef{"activity", 2101};

    static void Describe(Schema<MainBarTutorialController>& s);

    void OnCreate() override;
    void OnStart() override;
    void OnShown() override;
    void OnHidden() override;

    bool IsTutorialRunning() const override { return isTutorialRunning; }
    bool CanCallFlowchart() const { return canCallFlowchart; }

    void SetStatus();
    void OnFinishRepair();
    void DisableDecorationHand();
    void DisableButtons();
    void EnableButtons();
    void StartFlowchart();

private:
    static constexpr double kFlowchartSeconds = 1;
    /// The lesson's hands beside the decoration one: where to go when the repair cannot be paid, and the bar's tag.
    static constexpr int kRefusedHand = 1;
    static constexpr int kBarHand = 2;

    /// Empty once the bar's piece has gone.
    Ref<BrokenActivityController> MainBar();
    void ShowHudButtons(bool shown) const;

    Ref<BrokenActivityController> brokenActivity;
    Ref<GameObject> hand;
    bool canCallFlowchart = false;
    bool isTutorialRunning = false;
};

/// The hooks that the new chef's dialogue ends with: behind the curtain he takes his place at the bar, and the first
/// guests come in.
class FlowchartFunctions : public Component {
public:
    static void Describe(Schema<FlowchartFunctions>& s);

    void OnHidden() override;

    void FinishR2TutorialFlowchart();
    void FinishAnimation();
    void CallNewWave();

private:
    /// The HUD waits while the first guests come in, until the player has gone to the kitchen.
    void GiveBackHud();

    static constexpr int kFirstWaveGuests = 3;

    Ref<Animator> curtain;
    Ref<BasicCurtain> curtainController;
    Ref<NActivityController> chefs;
    Ref<NActivityController> chef;
};
