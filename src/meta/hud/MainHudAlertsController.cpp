/*
 * Lights and clears the HUD's badges by switching their objects on and off, with no other record
 * of their state. Shortly after the start, a routine asks the quest system and the unlocks what is
 * waiting and lights the matching badges. Lighting goes through one toggle, which keeps the main
 * button's badge on whenever another comes on.
 */
#include "meta/hud/MainHudAlertsController.h"

#include "economy/unlocks/MiscUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "meta/hud/MainHudController.h"
#include "meta/tasks/KNQuestManager.h"
#include "meta/tasks/QuestConditionManager.h"
#include "restaurant/KNGameManager.h"

void MainHudAlertsController::Describe(Schema<MainHudAlertsController>& s) {
    using Self = MainHudAlertsController;
    s.Field("menuAlert", &Self::menuAlert).Required();
    s.Field("outfitAlert", &Self::outfitAlert).Required();
    s.Field("clientAlert", &Self::clientAlert).Required();
    s.Field("recipeAlert", &Self::recipeAlert).Required();
    s.Field("ingredientAlert", &Self::ingredientAlert).Required();
    s.Field("mapAlert", &Self::mapAlert).Required();
    s.Field("leftArrow", &Self::leftArrow).Required();
    s.Field("rightArrow", &Self::rightArrow).Required();
}

namespace {

constexpr float kTaskCheckDelaySeconds = 0.25f;

}  // namespace

void MainHudAlertsController::OnStart() {
    StartRoutine(SetAlertsRoutine());
}

Routine MainHudAlertsController::SetAlertsRoutine() {
    co_await RealSeconds{kTaskCheckDelaySeconds};
    SetAlert(Quest::RecipeUpgrade, AlertType::Recipe);
    SetAlert(Quest::IngredientUpgrade, AlertType::Ingredient);
    SetAlert(Quest::PurchaseOutfit, AlertType::Outfit);
    const Ref<UnlocksManager> unlocks = KNGameManager::Unlocks();
    const Ref<MiscUnlocks> misc = unlocks ? unlocks->Miscellaneous() : nullptr;
    if (misc && !misc->RewardedEmployeeSkinsString().empty()) ToggleAlert(AlertType::Outfit, true);
}

bool MainHudAlertsController::SetAlert(const Quest& quest, AlertType alertType) {
    const Ref<KNQuestManager> quests = KNGameManager::Quest();
    const Ref<QuestConditionManager> conditions = quests ? quests->Conditions() : nullptr;
    // A current task is enough, so the conditions are asked only when there is none. Without a
    // quest manager both answers are no and the badge stays as it was.
    if (CheckTask(quest) || (conditions && conditions->AvailableTasks(quest))) ToggleAlert(alertType, true);
    return false;
}

bool MainHudAlertsController::CheckTask(const Quest& quest) {
    const Ref<KNQuestManager> quests = KNGameManager::Quest();
    return quests && std::ranges::any_of(quests->currentQuests,
                                         [&](const ActiveQuest& current) { return current.questId == quest; });
}

Ref<GameObject> MainHudAlertsController::Badge(AlertType alert) const {
    switch (alert) {
        case AlertType::Menu: return menuAlert;
        case AlertType::Outfit: return outfitAlert;
        case AlertType::Client: return clientAlert;
        case AlertType::Recipe: return recipeAlert;
        case AlertType::Ingredient: return ingredientAlert;
        case AlertType::Map: return mapAlert;
        case AlertType::LeftArrow: return leftArrow;
        case AlertType::RightArrow: return rightArrow;
        default: return nullptr;
    }
}

void MainHudAlertsController::ToggleAlert(AlertType alert, bool value) {
    if (const Ref<GameObject> badge = Badge(alert)) badge->SetActive(value);
    // For `Menu` itself the line above has already lit the badge, so this test finds it on and
    // does nothing more.
    if (value && !GetStatusOf(AlertType::Menu)) menuAlert->SetActive(true);
}

bool MainHudAlertsController::GetStatusOf(AlertType alert) const {
    const Ref<GameObject> badge = Badge(alert);
    return badge && badge->ActiveSelf();
}

void MainHudAlertsController::TurnOffAlerts() {
    // The badges are used without a null test, which rests on all eight fields being marked
    // required in `Describe`.
    for (const Ref<GameObject>& badge :
         {menuAlert, outfitAlert, clientAlert, recipeAlert, ingredientAlert, mapAlert, leftArrow, rightArrow}) {
        badge->SetActive(false);
    }
}

Routine MainHudAlertsController::SetCustomAlerts(std::vector<AlertType> alerts, float delay) {
    co_await RealSeconds{delay};
    // The HUD is looked up after the wait, so the badges changed are those of the HUD present
    // then.
    const Ref<MainHudController> hud = KNGameManager::MainHud();
    MainHudAlertsController& badges = *hud->Alerts();
    // Clearing comes first, or badges lit earlier would stay beside the listed ones. The press at
    // the end comes last: when it opens the menu, it also turns off the main button's badge that
    // the loop has just lit.
    badges.TurnOffAlerts();
    for (const AlertType alert : alerts) badges.ToggleAlert(alert, true);
    hud->OnClickMainButton();
}
