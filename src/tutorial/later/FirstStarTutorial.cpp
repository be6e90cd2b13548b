/*
 * Offers the taster's lesson at a rating milestone and remembers in the save whether it is pending
 * or done. A new rating enters through SetTutorialAsActive, which resets both flags and goes on to
 * InvokeFlowchart; that marks the lesson pending and, after a delay, InitTutorialFlowchart puts
 * the bubble on her. StartFlowchart then runs her dialogue, whose hooks light the badges and close
 * the lesson. OnStart picks up a pending lesson directly at the bubble. TasterTutorial is separate
 * and simply runs her dialogue after a delay.
 */
#include "tutorial/later/FirstStarTutorial.h"

#include "economy/rating/RatingManager.h"
#include "engine/assets/ContentId.h"
#include "meta/hud/MainHudAlertsController.h"
#include "narrative/activities/NActivityController.h"
#include "narrative/flowcharts/MarrowFlowchart.h"
#include "narrative/flowcharts/NarrativeAssets.h"
#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneManager.h"
#include "restaurant/KNGameManager.h"
#include "staff/decoration/DecorationMenu.h"
#include "staff/employees/EmployeeRoles.h"
#include "tutorial/KNTutorialManager.h"
#include "tutorial/blocks/FirstRunSteps.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

const ContentId kTasterActivity{"activity", 1104};
const FlowchartBlock kTasterEntry{FirstRunSteps::kTasterFlowchart, MarrowFlowchart::kEntryBlock};
const PersistentVariable<int> kSecondRestaurantBought{"13264faf-b17f-485b-9ae7-60e7c38fff53"};
/// Buying the second restaurant first leaves nothing to tell about it.
const PersistentVariable<bool> kSecondRestaurantPending{"89c7548a-3a6a-40b8-935d-158592f15877", true};

}  // namespace

void FirstStarTutorial::Describe(Schema<FirstStarTutorial>& s) {
    s.Field("triggerGuid", &FirstStarTutorial::trigger).Required();
    s.Field("finishGuid", &FirstStarTutorial::finish).Required();
    s.Field("secondRestaurant", &FirstStarTutorial::secondRestaurant).Required();
    s.Action("ShowMenuOption", &FirstStarTutorial::ShowMenuOption);
    s.Action("FinishTutorialFlowchart", &FirstStarTutorial::FinishTutorialFlowchart);
    s.Action("CallZozizisTutorial", &FirstStarTutorial::CallZozizisTutorial);
}

void FirstStarTutorial::OnStart() {
    // Runs before the lesson is resumed, so that the saved flag already reflects a second
    // restaurant that has been bought.
    VerifyIfR2IsUnlocked();
    if (IsPending()) CallAfter(kResumeSeconds, &FirstStarTutorial::InitTutorialFlowchart);
}

void FirstStarTutorial::VerifyIfR2IsUnlocked() {
    // The pending flag defaults to true, and testing it first avoids writing the save again at
    // each start.
    if (kSecondRestaurantBought.Value() == 1 && kSecondRestaurantPending.Value())
        kSecondRestaurantPending.SetValue(false);
}

int FirstStarTutorial::CurrentRating() {
    const Ref<RatingManager> rating = KNGameManager::Rating();
    // Without a rating manager the rating is 0, which is no milestone, so the callers that test
    // for one stop there.
    return rating ? rating->Rating() : 0;
}

void FirstStarTutorial::SetTutorialAsActive(int rating) {
    Log::Info(" - SetTutorialAsActive, rating: {}", rating);
    // Finish is still true from the previous milestone, and InvokeFlowchart would turn the new
    // lesson away if it were not cleared first. Going from 1 star to 2 thus reopens the lesson,
    // while 3 stars leave both flags as they were.
    if (IsMilestone(rating)) {
        SetFinish(false);
        SetTrigger(false);
    }
    InvokeFlowchart();
}

void FirstStarTutorial::InvokeFlowchart() {
    // Reads the current rating again, since CallZozizisTutorial also enters here without passing
    // one.
    if (!IsMilestone(CurrentRating())) return;
    if (Finish() || !KNTutorialManager::isTutorialFinished()) return Log::Info(" - InvokeFlowchart, Finish is TRUE");
    // Set before the decoration check, so that a lesson held back by decoration mode stays pending
    // and can be resumed at the next start.
    SetTrigger(true);
    if (DecorationMenu::IsModeOn()) return Log::Info(" - InvokeFlowchart, Decoration Mode is ON");
    CallAfter(kShowSeconds, &FirstStarTutorial::InitTutorialFlowchart);
}

Ref<TasterEmployeeController> FirstStarTutorial::Taster() {
    const Ref<NSceneController> scene = NSceneManager::CurrentScene();
    const Ref<NActivityController> activity =
        scene ? scene->GetGeneratedActivityControllerById(kTasterActivity) : nullptr;
    if (!activity) return nullptr;
    // The search includes inactive objects, so she is found even while hidden.
    return activity->Owner().GetComponentInChildren<TasterEmployeeController>(Include::Inactive);
}

bool FirstStarTutorial::FindFlowchart() {
    // Only a found flowchart is kept; after a failed search the next call looks for her again.
    if (flowchart) return true;
    const Ref<TasterEmployeeController> taster = Taster();
    if (taster) flowchart = taster->Flowchart();
    return static_cast<bool>(flowchart);
}

void FirstStarTutorial::InitTutorialFlowchart() {
    // The rating is read anew because this runs after a delay, or at a later start than the one
    // that made the lesson pending.
    const int rating = CurrentRating();
    if (!IsMilestone(rating)) return;
    // At 5 stars the lesson is about the second restaurant. If that is already bought, the lesson
    // is closed just as the dialogue would close it, and no bubble appears.
    if (rating == 5 && SecondRestaurant() == 1) {
        Log::Info(" - Restaurant is unlocked");
        SetTrigger(false);
        SetFinish(true);
        *PopupNavigationController::AllowBackButton = true;
        return;
    }
    // Without her, the lesson stays pending and is offered again at the next start.
    const Ref<TasterEmployeeController> taster = Taster();
    if (!taster || !FindFlowchart()) return;
    taster->SetTutorialAlert(true);
}

void FirstStarTutorial::StartFlowchart() {
    if (!FindFlowchart()) return;
    flowchart->ExecuteBlock(MarrowFlowchart::kEntryBlock);
}

void FirstStarTutorial::ShowMenuOption() {
    using AlertType = MainHudAlertsController::AlertType;
    std::vector<AlertType> alerts;
    // Rating 2, for example, lights the ingredient and recipe badges. A rating without a case
    // passes an empty list.
    switch (CurrentRating()) {
        case 1: alerts = {AlertType::Map}; break;
        case 2: alerts = {AlertType::Ingredient, AlertType::Recipe}; break;
        case 5:
            alerts = {AlertType::Map};
            // The player has now been told about the second restaurant, so it is no longer
            // pending.
            kSecondRestaurantPending.SetValue(false);
            break;
        default: break;
    }
    StartRoutine(MainHudAlertsController::SetCustomAlerts(std::move(alerts), kAlertsSeconds));
}

void FirstStarTutorial::FinishTutorialFlowchart() {
    // Together the two flags make IsPending false, so the next start offers nothing. Finish stays
    // true until SetTutorialAsActive sees another milestone.
    SetTrigger(false);
    SetFinish(true);
    *PopupNavigationController::AllowBackButton = true;
}

void TasterTutorial::Describe(Schema<TasterTutorial>& s) {
    s.Field("delay", &TasterTutorial::delay);
}

Routine TasterTutorial::RunDialogue() {
    co_await RealSeconds{delay};
    // Looked up after the delay, so her dialogue has that long to become active.
    const Ref<MarrowFlowchart> flowchart = NarrativeAssets::GetActiveFlowchart(FirstRunSteps::kTasterFlowchart);
    if (!flowchart) {
        Log::Fault("{}: the taster has no dialogue", Owner().Path());
        co_return;
    }
    flowchart->ExecuteBlock(kTasterEntry);
}
