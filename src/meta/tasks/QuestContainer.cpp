/*
 * Fills one checklist row from an active quest and wires its button. Setup stores the quest,
 * attaches the tap actions, then reads the quest's asset and tracked progress to set the text, the
 * counter, the bar and the tick. SetEvents chooses the destination from the quest kind and, for
 * recipes, from the restaurant the player is in. The popup later asks the row for its reward and
 * completion, and marks it redeemed on a claim.
 */
#include "meta/tasks/QuestContainer.h"

#include "core/hub/Marrow.h"
#include "engine/text/localization/Localization.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "kitchen/orders/OrdersManager.h"
#include "meta/hud/MainHudController.h"
#include "meta/quests/QuestData.h"
#include "meta/tasks/KNQuestManager.h"
#include "meta/tasks/QuestsPopup.h"
#include "restaurant/KNGameManager.h"
#include "staff/characters/ChefController.h"
#include "staff/decoration/DecorationMenu.h"
#include "tutorial/KNTutorialManager.h"
#include "ui/popups/ModalPopup.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

constexpr std::string_view kMapPopup = "Menu_Map";
// Compared with the number from CurrentRestaurant to tell whether a dish can be cooked here or
// needs the map first.
constexpr int kSushiBar = 1;
constexpr int kRamenHouse = 2;

bool IsOneOf(const Quest& kind, std::initializer_list<Quest> kinds) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

}  // namespace

void QuestContainer::Describe(Schema<QuestContainer>& s) {
    s.Field("questDescription", &QuestContainer::questDescription).Required();
    s.Field("questCounter", &QuestContainer::questCounter).Required();
    s.Field("completeCheck", &QuestContainer::completeCheck).Required();
    s.Field("taskFill", &QuestContainer::taskFill).Required();
    s.Field("btn", &QuestContainer::btn).Required();
}

std::string QuestContainer::CounterText(int done, int goal) {
    // Seven done of five reads "5/5", and a negative count reads as 0. The inner max keeps the
    // upper bound from falling below 0, where std::clamp would be undefined.
    return fmt::format("{}/{}", std::clamp(done, 0, std::max(goal, 0)), goal);
}

void QuestContainer::Setup(const ::ActiveQuest& quest, Ref<QuestsPopup> popup, int /*containerIndex*/) {
    // Stored before SetEvents, which reads the kind from this member rather than from the
    // argument.
    activeQuest = quest;
    owner = popup;
    SetEvents();
    const Ref<KNQuestManager> quests = KNGameManager::Quest();
    questData = QuestDatabase::GetQuestById(quest.questId);
    // The tap actions are already attached by now, so a row without an asset keeps its button but
    // gets no text, reward or tick.
    if (!quests || !questData) {
        Log::Fault("The task {} has no asset, or there is no task manager", quest.questId.Name());
        return;
    }
    // The tracker counts over all time, so the count at the quest's start is taken off: 42 now and
    // 40 at the start make 2 done.
    const int done = quests->GetTrackedQuest(quest.questId).allTimeProgress - quest.progressOnStart;
    const int goal = questData->goal;
    description = Localized(questData->description);
    questDescription->SetText(description);
    questCounter->SetText(CounterText(done, goal));
    // A goal of 0 shows a full bar and avoids dividing by zero. The casts matter too, as integer
    // division would give 0 until the goal is met.
    taskFill->fillAmount = goal > 0 ? std::clamp(static_cast<float>(done) / static_cast<float>(goal), 0.0f, 1.0f) : 1;
    reward = questData->rewardAmount;
    completeCheck->SetActive(IsQuestCompleted());
}

void QuestContainer::SetEvents() {
    // Cleared first so that setting up a row again replaces its actions instead of adding to them.
    btn->onClick.Clear();
    const Ref<MainHudController> hud = KNGameManager::MainHud();
    if (!hud) return;
    const Quest& kind = activeQuest.questId;
    const Ref<KNGameManager> game = KNGameManager::Instance();
    // Without a game manager the sushi bar is assumed, so sushi tasks try the kitchen and ramen
    // tasks the map.
    const int restaurant = game ? game->CurrentRestaurant() : kSushiBar;
    if (kind == Quest::IngredientUpgrade) {
        btn->onClick.Add(hud, &MainHudController::OnClickIngredientsButton);
    } else if (IsOneOf(kind, {Quest::PurchaseDecoration, Quest::RepairDecoration})) {
        if (const Ref<DecorationMenu> decoration = hud->Decoration())
            btn->onClick.Add(decoration, &DecorationMenu::OnClickDecorationButton);
    } else if (kind == Quest::PurchaseOutfit) {
        btn->onClick.Add(hud, &MainHudController::OnClickEmployeesButton);
    } else if (kind == Quest::RecipeUpgrade) {
        btn->onClick.Add(hud, &MainHudController::OnClickRecipesButton);
    } else if (kind == Quest::TalkWithEmployee) {
        // The HUD reference is captured by value because the local one is gone by the time the
        // button is tapped.
        btn->onClick.Add(hud, [hud] {
            hud->GoToSideRoom(MainHudController::CameraPoints::Right);
            hud->ShowArrows(MainHudController::CameraPoints::Left);
        });
    } else if (IsOneOf(kind, {Quest::PrepareRecipeMaki, Quest::PrepareRecipeNigiri, Quest::PrepareRecipeSashimi})) {
        btn->onClick.Add(this, restaurant == kSushiBar ? &QuestContainer::OpenKitchen : &QuestContainer::OpenMap);
    } else if (IsOneOf(kind, {Quest::PrepareRecipeRamenNormal, Quest::PrepareRecipeRamenSpicy,
                              Quest::PrepareRecipeRamenSplit})) {
        btn->onClick.Add(this, restaurant == kRamenHouse ? &QuestContainer::OpenKitchen : &QuestContainer::OpenMap);
    }
    // Added for every kind, even one that no branch names or whose destination is absent, so a tap
    // at least closes the checklist.
    btn->onClick.Add(hud, &MainHudController::OnClickChecklistButton);
}

bool QuestContainer::IsQuestCompleted() const {
    const Ref<KNQuestManager> quests = KNGameManager::Quest();
    // Both tests are needed: IsActiveQuestComplete turns false once a task is redeemed, and
    // without the flag a claimed row would lose its tick.
    return activeQuest.isRedeemed || (quests && quests->IsActiveQuestComplete(activeQuest.questId));
}

void QuestContainer::OpenMap() {
    // During the tutorial the map opens only while its idle block is active.
    if (!KNTutorialManager::isTutorialFinished() && !KNTutorialManager::IsIdleBlockActive()) return;
    const Ref<MainHudController> hud = KNGameManager::MainHud();
    if (hud) hud->PopUpInteraction(Marrow::PopUp()->GetPopup<ModalWithClosePopup>(kMapPopup));
}

void QuestContainer::OpenKitchen() {
    // Looked up on the first tap and then kept; as long as none is found, later taps search again.
    if (!chef) chef = FindObjectOfType<ChefController>();
    const Ref<KNGameManager> game = KNGameManager::Instance();
    const Ref<OrdersManager> orders = KNGameManager::OrdersManager();
    // Going to the kitchen needs a chef who can cook and at least one order; otherwise the tap
    // only closes the checklist.
    if (chef && chef->CanCook() && orders && orders->AreThereAnyOrders() && game) game->GoToKitchen();
}
