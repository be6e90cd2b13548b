/*
 * Leads the player through repairing restaurant 2's main bar and then hands over from the new chef
 * to the regular one. MainBarTutorialController moves hands, mask and HUD buttons as the repair
 * and editor view events arrive. Its handlers add and remove themselves, so the set of listeners
 * is part of the lesson's state. After the repair, the next change of editor view starts the new
 * chef's dialogue. FlowchartFunctions offers the hooks that swap the chefs behind a curtain and
 * send in a new wave.
 */
#include "tutorial/later/MainBarTutorialController.h"

#include "economy/currency/CurrencyController.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Button.h"
#include "meta/hud/MainHudController.h"
#include "meta/overlays/BasicCurtain.h"
#include "narrative/activities/NActivityController.h"
#include "narrative/activities/NInteractionController.h"
#include "narrative/flowcharts/MarrowFlowchart.h"
#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneData.h"
#include "narrative/scenes/NSceneManager.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/waves/RestaurantSessionData.h"
#include "restaurant/waves/SessionManager.h"
#include "save/SaveManager.h"
#include "staff/decoration/DecorationMenu.h"
#include "staff/decoration/TradingManagerUI.h"
#include "staff/repair/BrokenActivityController.h"
#include "staff/repair/TutorialR2MainBar.h"

namespace {

using CameraPoints = CameraMovementController::CameraPoints;

// Null when no scene is current or the scene has not generated the activity; the callers below
// test for it.
Ref<NActivityController> Activity(int id) {
    const Ref<NSceneController> scene = NSceneManager::CurrentScene();
    return scene ? scene->GetGeneratedActivityControllerById(id) : nullptr;
}

void SetActivityShown(int id, bool shown) {
    if (const Ref<NActivityController> activity = Activity(id)) activity->Owner().SetActive(shown);
}

Ref<TutorialR2MainBar> Lesson() {
    return TutorialR2MainBar::Instance();
}

}  // namespace

void MainBarTutorialController::Describe(Schema<MainBarTutorialController>& s) {
    s.Field("hand", &MainBarTutorialController::hand).Required();
    s.Action("SetStatus", &MainBarTutorialController::SetStatus);
    s.Action("StartFlowchart", &MainBarTutorialController::StartFlowchart);
}

void MainBarTutorialController::OnStart() {
    SetStatus();
    // The regular chef stays hidden while the new chef's dialogue is ahead; FinishAnimation shows
    // him again.
    SetActivityShown(kChef, false);
}

void MainBarTutorialController::OnCreate() {
    ListenWhileShown(*BrokenActivityController::startRepairEvent, &MainBarTutorialController::SetStatus);
}

void MainBarTutorialController::OnShown() {
    auto& ended = *BrokenActivityController::endRepairEvent;
    // Each handler is removed before it is added, so that being shown again cannot make it run
    // twice for one event.
    ended.Remove(this, &MainBarTutorialController::OnFinishRepair);
    ended.Add(this, &MainBarTutorialController::OnFinishRepair);
    auto& editor = *TradingManagerUI::ChangeToEditorView;
    editor.Remove(this, &MainBarTutorialController::DisableDecorationHand);
    editor.Add(this, &MainBarTutorialController::DisableDecorationHand);
    // Added after DisableDecorationHand, so that on entering the editor the first hand and the
    // mask go away before the bar's own hand appears. DisableButtons restores the same order.
    editor.Add(this, &MainBarTutorialController::DisableButtons);
    if (const Ref<TutorialR2MainBar> lesson = Lesson()) {
        lesson->OnRepairRefused.Remove(this, &MainBarTutorialController::EnableButtons);
        lesson->OnRepairRefused.Add(this, &MainBarTutorialController::EnableButtons);
    }
}

void MainBarTutorialController::OnHidden() {
    BrokenActivityController::endRepairEvent->Remove(this, &MainBarTutorialController::OnFinishRepair);
    // Up to three handlers of this object may be attached here, depending on how far the lesson
    // has come, so all are dropped at once.
    TradingManagerUI::ChangeToEditorView->RemoveAll(this);
    if (const Ref<TutorialR2MainBar> lesson = Lesson()) {
        lesson->OnRepairRefused.RemoveAll(this);
        lesson->LockDecoration = true;
    }
}

Ref<BrokenActivityController> MainBarTutorialController::MainBar() {
    // The bar is searched for until it is found and then kept; inactive children are included
    // because it may be hidden.
    if (brokenActivity) return brokenActivity;
    if (const Ref<NActivityController> activity = Activity(kBrokenMainBar)) {
        brokenActivity = activity->Owner().GetComponentInChildren<BrokenActivityController>(Include::Inactive);
    }
    return brokenActivity;
}

void MainBarTutorialController::SetStatus() {
    const Ref<BrokenActivityController> bar = MainBar();
    const Ref<TutorialR2MainBar> lesson = Lesson();
    if (!lesson) return Log::Fault("{}: restaurant 2's lesson has no hands", Owner().Path());
    // The lesson runs while the bar is offered for repair. Hand 0 then points the way, and the
    // HUD's arrows are hidden.
    if (bar && bar->GetStateofBrokenActivity() == BrokenActivityState::Display) {
        isTutorialRunning = true;
        lesson->SetHandActiveStatus(0, true);
        if (const Ref<MainHudController> hud = KNGameManager::MainHud()) hud->HideArrows(CameraPoints::All);
        return;
    }
    // A bar that is missing or in another state lands here: the hands are put away, and the next
    // editor change no longer needs to hide hand 0.
    hand->SetActive(false);
    lesson->SetHandActiveStatus(kRefusedHand, false);
    lesson->SetHandActiveStatus(kBarHand, false);
    TradingManagerUI::ChangeToEditorView->Remove(this, &MainBarTutorialController::DisableDecorationHand);
    lesson->SetMaskStatus(true);
}

void MainBarTutorialController::OnFinishRepair() {
    const int restaurant = NSceneManager::LastLoadedSceneId();
    // Scene ids count from 1 and the table from 0, so restaurant 2 sets entry 1. An id outside the
    // table saves nothing.
    if (restaurant >= 1 && restaurant <= std::ssize(BrokenActivityController::mainBarRepaired)) {
        SaveManager::SetPersistentVariable(BrokenActivityController::mainBarRepaired[restaurant - 1], true);
    }
    if (const Ref<TutorialR2MainBar> lesson = Lesson()) lesson->SetHandActiveStatus(0, true);
    // The dialogue's activity is loaded only if the scene lacks it, which prevents a second copy
    // when it is already there. StartFlowchart depends on it.
    if (!Activity(kNewChefDialogue)) {
        if (const Ref<NSceneController> scene = NSceneManager::CurrentScene()) {
            scene->LoadAcitivitiesWithoutTransition({kNewChefDialogue});
        }
    }
    // From now on DisableDecorationHand also schedules the dialogue. Before the repair the same
    // handler just clears the hand and the mask.
    canCallFlowchart = true;
    auto& editor = *TradingManagerUI::ChangeToEditorView;
    editor.Remove(this, &MainBarTutorialController::DisableDecorationHand);
    // The handler removed itself when the editor was entered, so it must be attached again to
    // catch the player's next change of view.
    editor.Add(this, &MainBarTutorialController::DisableDecorationHand);
    editor.Add(this, &MainBarTutorialController::EnableButtons);
    // One repair finishes the lesson; the listener returns when the object is next shown.
    BrokenActivityController::endRepairEvent->Remove(this, &MainBarTutorialController::OnFinishRepair);
    ShowHudButtons(true);
    isTutorialRunning = false;
}

void MainBarTutorialController::DisableDecorationHand() {
    // Runs once for each time it is attached. OnShown, OnFinishRepair and DisableButtons attach it
    // again.
    TradingManagerUI::ChangeToEditorView->Remove(this, &MainBarTutorialController::DisableDecorationHand);
    if (const Ref<TutorialR2MainBar> lesson = Lesson()) {
        lesson->SetHandActiveStatus(0, false);
        lesson->SetMaskStatus(false);
    }
    if (canCallFlowchart) CallAfter(kFlowchartSeconds, &MainBarTutorialController::StartFlowchart);
    const Ref<MainHudController> hud = KNGameManager::MainHud();
    if (hud && hud->OfferwallButton()) hud->OfferwallButton()->SetActive(false);
}

void MainBarTutorialController::DisableButtons() {
    // Once the bar is repaired, this handler must neither hide the HUD buttons again nor restart
    // the lesson.
    if (BrokenActivityController::MainBarRepaired()) return;
    const Ref<TutorialR2MainBar> lesson = Lesson();
    const Ref<BrokenActivityController> bar = MainBar();
    const bool offered = bar && bar->GetStateofBrokenActivity() == BrokenActivityState::Display;
    // The event fires on entering and on leaving the editor, so the mode tells which of the two
    // happened.
    if (DecorationMenu::IsModeOn()) {
        // The bar's repair is the one thing left to do here.
        ShowHudButtons(false);
        if (lesson && offered) lesson->SetHandActiveStatus(kBarHand, true);
        return;
    }
    // Left by the back key before the repair: the lesson starts over.
    if (lesson) lesson->SetHandActiveStatus(kBarHand, false);
    ShowHudButtons(true);
    auto& editor = *TradingManagerUI::ChangeToEditorView;
    // Both handlers are taken off and put back, which keeps each attached once and in the order of
    // OnShown.
    editor.Remove(this, &MainBarTutorialController::DisableButtons);
    editor.Remove(this, &MainBarTutorialController::DisableDecorationHand);
    editor.Add(this, &MainBarTutorialController::DisableDecorationHand);
    editor.Add(this, &MainBarTutorialController::DisableButtons);
    // Comes last because it may detach DisableDecorationHand again when the bar is not on offer.
    SetStatus();
}

void MainBarTutorialController::EnableButtons() {
    // After a repair this was attached for a single change of view. When a refused repair calls
    // it, it gives back the buttons that DisableButtons took away.
    TradingManagerUI::ChangeToEditorView->Remove(this, &MainBarTutorialController::EnableButtons);
    ShowHudButtons(true);
}

void MainBarTutorialController::ShowHudButtons(bool shown) const {
    const Ref<MainHudController> hud = KNGameManager::MainHud();
    if (!hud) return;
    // The decoration button disappears entirely, while the currency buttons below stay as they are
    // and just stop reacting.
    if (const Ref<DecorationMenu> decoration = hud->Decoration(); decoration && decoration->DecorationButton()) {
        decoration->DecorationButton()->Owner().SetActive(shown);
    }
    if (const Ref<CurrencyController> currency = hud->Currency()) {
        for (const Ref<Button>& button : currency->Owner().GetComponentsInChildren<Button>(Include::Inactive)) {
            button->SetInteractable(shown);
        }
    }
    hud->ShowShopAlert(shown);
}

void MainBarTutorialController::StartFlowchart() {
    // Set before the dialogue is looked up, so it holds even if the fault below ends the call.
    if (const Ref<TutorialR2MainBar> lesson = Lesson()) lesson->LockDecoration = true;
    const Ref<NActivityController> dialogue = Activity(kNewChefDialogue);
    const Ref<NInteractionController> talk =
        dialogue ? dialogue->Owner().GetComponentInChildren<NInteractionController>(Include::Inactive) : nullptr;
    if (!talk || !talk->Flowchart()) return Log::Fault("{}: the new chef has no dialogue", Owner().Path());
    talk->Flowchart()->ExecuteBlock(MarrowFlowchart::kEntryBlock);
}

void FlowchartFunctions::Describe(Schema<FlowchartFunctions>& s) {
    s.Action("FinishR2TutorialFlowchart", &FlowchartFunctions::FinishR2TutorialFlowchart);
    s.Action("FinishAnimation", &FlowchartFunctions::FinishAnimation);
    s.Action("CallNewWave", &FlowchartFunctions::CallNewWave);
}

void FlowchartFunctions::OnHidden() {
    // Otherwise the game manager would keep a listener to a hidden component.
    if (const Ref<KNGameManager> game = KNGameManager::Instance()) game->OnGoToKitchen.RemoveAll(this);
}

void FlowchartFunctions::GiveBackHud() {
    // Detaches itself first, so one trip to the kitchen gives the HUD back and later trips do
    // nothing here.
    if (const Ref<KNGameManager> game = KNGameManager::Instance()) game->OnGoToKitchen.RemoveAll(this);
    if (const Ref<MainHudController> hud = KNGameManager::MainHud()) hud->EnableInteraction(true);
}

void FlowchartFunctions::FinishR2TutorialFlowchart() {
    const Ref<MainHudController> hud = KNGameManager::MainHud();
    if (!hud) return;
    hud->EnableInteraction(true);
    // Kept in fields because FinishAnimation and CallNewWave run later, as callbacks of the
    // curtain.
    chefs = Activity(MainBarTutorialController::kNewChefDialogue);
    chef = Activity(MainBarTutorialController::kChef);
    curtain = hud->BasicTransition();
    curtainController = curtain ? curtain->GetComponent<BasicCurtain>() : nullptr;
    // Without the curtain the chefs change places in plain view.
    if (!curtainController) {
        FinishAnimation();
        return CallNewWave();
    }
    // The swap waits until the curtain has closed, and the wave until it has opened again. Both
    // listeners are attached before the curtain starts, so neither end is missed, and removing
    // them first prevents doubles if the dialogue calls this twice.
    curtainController->OnEnterDone.Remove(this, &FlowchartFunctions::FinishAnimation);
    curtainController->OnEnterDone.Add(this, &FlowchartFunctions::FinishAnimation);
    curtainController->OnExitDone.Remove(this, &FlowchartFunctions::CallNewWave);
    curtainController->OnExitDone.Add(this, &FlowchartFunctions::CallNewWave);
    curtain->Owner().SetActive(true);
    curtain->SetTrigger(BasicCurtain::kEnter);
}

void FlowchartFunctions::FinishAnimation() {
    if (chefs) chefs->Owner().SetActive(false);
    // The lesson loaded him into the running scene, which the scene keeps for its next entries; he has handed over.
    const Ref<NSceneController> scene = NSceneManager::CurrentScene();
    // Hiding the activity affects just the running scene; its entry in the runtime data has to go
    // too, or he would be loaded again.
    if (scene && scene->SceneData()) {
        scene->SceneData()->runtimeData.RemoveOverwrittenActivitiesWithoutRandom(
            {MainBarTutorialController::kNewChefDialogue});
    }
    if (chef) chef->Owner().SetActive(true);
    // Opening the curtain leads on to CallNewWave through OnExitDone.
    if (curtain) curtain->SetTrigger(BasicCurtain::kExit);
    if (curtainController) curtainController->OnEnterDone.Remove(this, &FlowchartFunctions::FinishAnimation);
}

void FlowchartFunctions::CallNewWave() {
    Log::Info("{} CALL NEW WAVE", Owner().Name());
    if (curtainController) curtainController->OnExitDone.Remove(this, &FlowchartFunctions::CallNewWave);
    if (const Ref<MainHudController> hud = KNGameManager::MainHud()) {
        // The HUD stays locked until the player goes to the kitchen, where GiveBackHud unlocks it.
        hud->EnableInteraction(false);
        hud->HideArrows(CameraPoints::All);
    }
    if (const Ref<KNGameManager> game = KNGameManager::Instance()) {
        // Cleared before adding, so a repeated call leaves a single GiveBackHud attached.
        game->OnGoToKitchen.RemoveAll(this);
        game->OnGoToKitchen.Add(this, &FlowchartFunctions::GiveBackHud);
    }
    const Ref<SessionManager> sessions = KNGameManager::SessionManager();
    // The number of guests is set before the spawn starts, so that the new wave finds it in place.
    if (sessions && sessions->CurrentSessionData())
        sessions->CurrentSessionData()->SetWaveRemainingCustomers(kFirstWaveGuests);
    if (const Ref<CustomerManager> customers = KNGameManager::CustomerManager()) {
        // The routine is started on the customer manager and not on this component, so it does not
        // depend on this one staying shown.
        customers->StartRoutine(customers->SpawnCustomerWave());
    }
}
