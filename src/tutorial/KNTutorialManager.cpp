/*
 * Leads the first run as a chain of saved steps with one block active at a time. `OnStart` calls
 * the `Run…` methods in chain order, and a step that is still due is triggered; its `ONTrigger…`
 * then sets `blockRunning`, sets up the HUD and starts the block component. When the block ends,
 * its `Finish…` goes through `HandOver`, which finishes that step's key and triggers the next.
 * `blockRunning` is shared by both paths and keeps a later `Run…` from starting a second block.
 * The chain ends in `ONTriggerFinishTutorial`, which gives the rewards and frees the back key.
 */
#include "tutorial/KNTutorialManager.h"

#include "core/hub/Singleton.h"
#include "core/tutorial/TutorialManager.h"
#include "device/AttributionSdk.h"
#include "device/Preferences.h"
#include "device/notifications/SystemNotifications.h"
#include "economy/catalogue/NStoreObject.h"
#include "engine/assets/ContentId.h"
#include "engine/widgets/Button.h"
#include "meta/daily/DailyRewardsManager.h"
#include "meta/hud/MainHudController.h"
#include "meta/tasks/KNQuestManager.h"
#include "narrative/scenes/NSceneManager.h"
#include "restaurant/KNGameManager.h"
#include "save/SaveManager.h"
#include "tutorial/blocks/CookingTutorialBlock.h"
#include "tutorial/blocks/DecorationTutorialBlock.h"
#include "tutorial/blocks/FirstRunSteps.h"
#include "tutorial/blocks/FirstWaveTutorialBlock.h"
#include "tutorial/blocks/FixTutorialBlock.h"
#include "tutorial/blocks/FreePlayTutorialBlock.h"
#include "tutorial/blocks/GoodByeTutorialBlock.h"
#include "tutorial/blocks/GrabCoinsTutorialBlock.h"
#include "tutorial/blocks/IdleTutorialBlock.h"
#include "tutorial/blocks/IntroTutorialBlock.h"
#include "tutorial/blocks/StoryTutorialBlock.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

constexpr int kRamenHouseId = 2;
constexpr std::string_view kFinishedPreference = "TutorialFinished";
constexpr int kAdTapStep = 28;
/// The ad's tap shows on screen before the wave it pays for walks in.
constexpr double kAdWaveDelaySeconds = 0.5;
/// The tables that the first run leaves the player owning.
constexpr std::size_t kFirstTables = 4;
/// Zozizi leaves as the free play ends, and comes back as the taster.
constexpr int kZoziziVisit = 1009;
// 1104 is also among `kEmployees`, so it is asked for as the idle step starts and again in
// `ChangeActivities`; both go through `LoadActivityIfAbsent`.
const ContentId kTaster{"activity", 1104};
/// The staff's activities, each brought in once the first run is over.
const ContentId kEmployees[] = {{"activity", 1101}, {"activity", 1102}, {"activity", 1103},
                                {"activity", 1104}, {"activity", 1105}, {"activity", 1106}};

// `TutorialBlocksPatch` resets the same saved variable by its name, so the two strings must stay
// equal.
const PersistentVariable<bool> kCanTakeCoins{"Tutorial:canTakeCoins"};

// A block component may be gone once its step is finished, so an empty reference is passed over
// and the caller carries on.
template <class Block>
void StartIfAlive(const Ref<Block>& block) {
    if (block) block->StartBlock();
}

template <class Block>
void FinishIfAlive(const Ref<Block>& block) {
    if (block) block->FinishBlock();
}

}  // namespace

void KNTutorialManager::Describe(Schema<KNTutorialManager>& s) {
    // The entries are read by position through `HudPart`, so the data must list them in that
    // enum's order.
    s.Field("UIElements", &KNTutorialManager::UIElements);
    s.Field("checkList", &KNTutorialManager::checkList);
    s.Field("intro", &KNTutorialManager::intro);
    s.Field("firstWave", &KNTutorialManager::firstWave);
    s.Field("cooking", &KNTutorialManager::cooking);
    s.Field("grabCoins", &KNTutorialManager::grabCoins);
    s.Field("fix", &KNTutorialManager::fix);
    s.Field("decoration", &KNTutorialManager::decoration);
    s.Field("goodBye", &KNTutorialManager::goodBye);
    s.Field("story", &KNTutorialManager::story);
    s.Field("freePlay", &KNTutorialManager::freePlay);
    s.Field("idle", &KNTutorialManager::idle);
    s.Field("tasterSkinsTounlock", &KNTutorialManager::tasterSkinsTounlock);
    s.Field("r2KitchenTutorial", &KNTutorialManager::r2KitchenTutorial).Required();
    s.Field("tablesStore", &KNTutorialManager::tablesStore);
    // Data invokes these by the quoted names, so a method can be renamed freely but a changed
    // string breaks its callers.
    s.Action("ShowMainUI", &KNTutorialManager::ShowMainUI);
    s.Action("ShowCurrencyUI", &KNTutorialManager::ShowCurrencyUI);
    s.Action("ShowPromoteButton", &KNTutorialManager::ShowPromoteButton);
    s.Action("ShowDecorationMenu", &KNTutorialManager::ShowDecorationMenu);
    s.Action("HideAd", &KNTutorialManager::HideAd);
    s.Action("FreePlayWatchAd", &KNTutorialManager::FreePlayWatchAd);
}

Ref<KNTutorialManager> KNTutorialManager::Instance() {
    return FindCached<KNTutorialManager>();
}

bool KNTutorialManager::AwaitsR2KitchenTutorial() {
    return AwaitsR2KitchenTutorial(NSceneManager::LastLoadedSceneId());
}

// Without a manager in the scene the answer is false, and that test must come before the
// dereference. Restaurant 2 with `r2KitchenTutorial` false gives true; restaurant 1 gives false
// before `Instance` is called.
bool KNTutorialManager::AwaitsR2KitchenTutorial(int restaurant) {
    return restaurant == kRamenHouseId && Instance() && !Instance()->R2KitchenTutorial();
}

void KNTutorialManager::DisableCookingHand() {
    if (cooking) cooking->DisableSpriteHand();
}

void KNTutorialManager::AddToCustomerCount() {
    if (idle) idle->AddToCustomerCount();
}

// The pointer leads into the grab-coins block, so it is good only while that block lives; null
// means the block is gone.
Event<>* KNTutorialManager::AutocollectAvailable() {
    return grabCoins ? &grabCoins->OnAutocollectAvailable : nullptr;
}

void KNTutorialManager::OnStart() {
    // Once the first run is over, the HUD and the back key are left alone. The preference is
    // written again, so it is set even where it was missing.
    if (isTutorialFinished()) {
        Prefs().SetInt(kFinishedPreference, 1);
        return;
    }
    if (checkList) checkList->SetActive(false);
    *PopupNavigationController::AllowBackButton = false;
    // A step resumed after a relaunch finds the HUD as a new game's first step leaves it, and shows only its own parts:
    // a hammer left out in the first wave would mend the table that a later step points at.
    ToggleAllUI(false);
    // Each call looks only at its own step's flags and `blockRunning`, so the order of these calls
    // is the order of the chain. In a new game `RunIntro` starts Intro and the others return at
    // once.
    RunIntro();
    RunFirstWave();
    RunCooking();
    RunGrabCoins();
    RunFix();
    RunDecoration();
    RunGoodBye();
    RunStory();
    RunFreePlay();
    RunIdle();
}

void KNTutorialManager::TooglePromoteButton(bool value) {
    if (const Ref<GameObject> button = Element(HudPart::PromoteButton)) {
        if (const Ref<Button> widget = button->GetComponent<Button>()) widget->SetInteractable(value);
    }
}

void KNTutorialManager::ToggleAllUI(bool value) {
    // Covers the whole list, including any entries beyond those that `HudPart` names.
    for (const Ref<GameObject>& element : UIElements) {
        if (element) element->SetActive(value);
    }
}

Ref<GameObject> KNTutorialManager::Element(HudPart part) const {
    const auto index = static_cast<std::size_t>(part);
    // A shorter list is allowed: `AdButton` is index 5, so with five entries it gives an empty
    // reference, which callers test for.
    return index < UIElements.size() ? UIElements[index] : nullptr;
}

void KNTutorialManager::SetShown(HudPart part, bool shown) {
    if (const Ref<GameObject> element = Element(part)) element->SetActive(shown);
}

// The start of the chain. Each step does nothing once an earlier one has started its block.

void KNTutorialManager::RunIntro() {
    if (blockRunning || TutorialManager::Finished(TutorialKeys::Intro)) return;
    TutorialManager::Trigger(TutorialKeys::Intro, {this, &KNTutorialManager::ONTriggerIntro});
}

void KNTutorialManager::RunFirstWave() {
    if (blockRunning || TutorialManager::Finished(TutorialKeys::FirstWave)) return;
    TutorialManager::Trigger(TutorialKeys::FirstWave, {this, &KNTutorialManager::ONTriggerFirstWave});
}

void KNTutorialManager::RunCooking() {
    if (blockRunning || TutorialManager::Finished(TutorialKeys::Cooking)) return;
    // The dishes of an interrupted step are gone with the kitchen, so it starts again with the first wave.
    TutorialManager::SetState(TutorialKeys::Cooking, TutorialBlockStateType::Triggered, false);
    // `RunFirstWave` returns at once while FirstWave counts as finished, so its flags must be
    // cleared before the call. When the wave ends, `FinishFirstWave` leads back to Cooking.
    TutorialManager::SetState(TutorialKeys::FirstWave, TutorialBlockStateType::Triggered, false);
    TutorialManager::SetState(TutorialKeys::FirstWave, TutorialBlockStateType::Finished, false);
    RunFirstWave();
}

void KNTutorialManager::RunGrabCoins() {
    if (blockRunning || !TutorialManager::Triggered(TutorialKeys::GrabCoins)) return;
    TutorialManager::SetState(TutorialKeys::GrabCoins, TutorialBlockStateType::Finished, false);
    TutorialManager::SetState(TutorialKeys::GrabCoins, TutorialBlockStateType::Triggered, false);
    RunDecoration();
}

void KNTutorialManager::RunFix() {
    // Tests `Triggered` where its neighbours test `Finished`: a Fix step that was begun but not
    // finished is not started again, and the chain goes on to Decoration.
    if (blockRunning || TutorialManager::Triggered(TutorialKeys::Fix)) return;
    TutorialManager::Trigger(TutorialKeys::Fix, {this, &KNTutorialManager::ONTriggerFix});
}

void KNTutorialManager::RunDecoration() {
    if (blockRunning || TutorialManager::Finished(TutorialKeys::Decoration)) return;
    // Comes before the trigger, whose callback starts the block. The hand-over from `FinishFix`
    // does not make this call.
    if (decoration) decoration->StartIndexInZero();
    TutorialManager::Trigger(TutorialKeys::Decoration, {this, &KNTutorialManager::ONTriggerDecoration});
}

void KNTutorialManager::RunGoodBye() {
    if (blockRunning || TutorialManager::Finished(TutorialKeys::GoodBye)) return;
    TutorialManager::Trigger(TutorialKeys::GoodBye, {this, &KNTutorialManager::ONTriggerGoodBye});
}

void KNTutorialManager::RunStory() {
    if (blockRunning || TutorialManager::Finished(TutorialKeys::Story)) return;
    // This trigger is given no callback, so the method itself does what `ONTriggerStory` does
    // after a hand-over: it marks the block as running, sets up the HUD and starts the block.
    blockRunning = true;
    ToggleAllUI(false);
    ShowCurrencyUI();
    TutorialManager::Trigger(TutorialKeys::Story);
    StartIfAlive(story);
}

void KNTutorialManager::RunFreePlay() {
    if (blockRunning || TutorialManager::Finished(TutorialKeys::FreePlay)) return;
    TutorialManager::Trigger(TutorialKeys::FreePlay, {this, &KNTutorialManager::ONTriggerFreePlay});
}

void KNTutorialManager::RunIdle() {
    if (blockRunning || TutorialManager::Finished(TutorialKeys::Idle)) return;
    TutorialManager::Trigger(TutorialKeys::Idle, {this, &KNTutorialManager::ONTriggerIdle});
}

// What each block does as it starts.

void KNTutorialManager::ONTriggerIntro() {
    blockRunning = true;
    ToggleAllUI(false);
    StartIfAlive(intro);
}

void KNTutorialManager::ONTriggerFirstWave() {
    // Set before the block starts, so that whatever the block does at once already finds coin
    // taking switched off.
    kCanTakeCoins.SetValue(false);
    blockRunning = true;
    StartIfAlive(firstWave);
    ShowCurrencyUI();
}

void KNTutorialManager::ONTriggerCooking() {
    blockRunning = true;
    ToggleAllUI(false);
    StartIfAlive(cooking);
}

void KNTutorialManager::ONTriggerGrabCoins() {
    blockRunning = true;
    ToggleAllUI(false);
    StartIfAlive(grabCoins);
}

void KNTutorialManager::ONTriggerFix() {
    blockRunning = true;
    // Hiding comes first in this method, since it would otherwise take away the two parts shown
    // below.
    ToggleAllUI(false);
    StartIfAlive(fix);
    ShowCurrencyUI();
    ShowDecorationMenu();
}

void KNTutorialManager::ONTriggerDecoration() {
    blockRunning = true;
    ToggleAllUI(false);
    StartIfAlive(decoration);
    ShowDecorationMenu();
    ShowCurrencyUI();
}

void KNTutorialManager::ONTriggerGoodBye() {
    blockRunning = true;
    // The HUD is not touched: after a hand-over, the currency bar and decoration menu that the
    // Decoration step showed can stay up.
    StartIfAlive(goodBye);
}

void KNTutorialManager::ONTriggerStory() {
    blockRunning = true;
    ToggleAllUI(false);
    StartIfAlive(story);
    ShowCurrencyUI();
}

void KNTutorialManager::ONTriggerFreePlay() {
    blockRunning = true;
    ToggleAllUI(false);
    StartIfAlive(freePlay);
    ShowCurrencyUI();
}

void KNTutorialManager::ONTriggerIdle() {
    blockRunning = true;
    StartIfAlive(idle);
    LoadAllEmployees();
    // Here the HUD is hidden last, so parts that the block or the loading above show at once are
    // hidden again.
    ToggleAllUI(false);
}

// The chain's last link has no block component, so it finishes its own key and leaves
// `blockRunning` false. The HUD helpers, quests and daily rewards are each started only if the
// scene has them, and a missing one does not stop the rest.
void KNTutorialManager::ONTriggerFinishTutorial() {
    GiveFirstTables();
    for (const PersistentVariable<int>& outfit : tasterSkinsTounlock) outfit.SetValue(1);
    *PopupNavigationController::AllowBackButton = true;
    TutorialManager::Finish(TutorialKeys::FinishTutorial);
    Service<AttributionSdk>().TrackEvent("Attribution_Tutorial_End");
    if (const Ref<MainHudController> hud = KNGameManager::MainHud())
        hud->ShowArrows(MainHudController::CameraPoints::All);
    if (const Ref<KNQuestManager> quests = KNGameManager::Quest()) StartRoutine(quests->Init());
    if (checkList) checkList->SetActive(true);
    if (const Ref<DailyRewardsManager> daily = KNGameManager::DailyRewardsManager())
        daily->StartRoutine(daily->LaunchAfterTutorial());
    StartRoutine(AskNotificationPermission());
    // Does not wait for the player's answer to the permission request, which the routine above
    // awaits by itself.
    Prefs().SetInt(kFinishedPreference, 1);
}

// The hand-over from each block to the next.

void KNTutorialManager::HandOver(TutorialKeys key, TutorialKeys next, void (KNTutorialManager::*onNext)()) {
    // Cleared before the trigger, because `onNext` sets it again for the next block; clearing it
    // afterwards could wipe out that new value. After `FinishCooking`, for example, Cooking is
    // finished, GrabCoins is triggered and `ONTriggerGrabCoins` sets the flag to true.
    blockRunning = false;
    TutorialManager::Finish(key);
    TutorialManager::Trigger(next, {this, onNext});
}

void KNTutorialManager::FinishIntro() {
    // The old block ends before the hand-over, which may start the next one; the other `Finish…`
    // methods keep the same order.
    FinishIfAlive(intro);
    HandOver(TutorialKeys::Intro, TutorialKeys::FirstWave, &KNTutorialManager::ONTriggerFirstWave);
}

void KNTutorialManager::FinishFirstWave() {
    FinishIfAlive(firstWave);
    HandOver(TutorialKeys::FirstWave, TutorialKeys::Cooking, &KNTutorialManager::ONTriggerCooking);
}

void KNTutorialManager::FinishCooking() {
    FinishIfAlive(cooking);
    HandOver(TutorialKeys::Cooking, TutorialKeys::GrabCoins, &KNTutorialManager::ONTriggerGrabCoins);
}

void KNTutorialManager::FinishGrabCoins() {
    FinishIfAlive(grabCoins);
    HandOver(TutorialKeys::GrabCoins, TutorialKeys::Fix, &KNTutorialManager::ONTriggerFix);
}

void KNTutorialManager::FinishFix() {
    FinishIfAlive(fix);
    HandOver(TutorialKeys::Fix, TutorialKeys::Decoration, &KNTutorialManager::ONTriggerDecoration);
}

void KNTutorialManager::FinishDecoration() {
    FinishIfAlive(decoration);
    HandOver(TutorialKeys::Decoration, TutorialKeys::GoodBye, &KNTutorialManager::ONTriggerGoodBye);
}

void KNTutorialManager::FinishGoodBye() {
    FinishIfAlive(goodBye);
    HandOver(TutorialKeys::GoodBye, TutorialKeys::Story, &KNTutorialManager::ONTriggerStory);
}

void KNTutorialManager::FinishStory() {
    FinishIfAlive(story);
    HandOver(TutorialKeys::Story, TutorialKeys::FreePlay, &KNTutorialManager::ONTriggerFreePlay);
}

void KNTutorialManager::FinishFreePlay() {
    FinishIfAlive(freePlay);
    HandOver(TutorialKeys::FreePlay, TutorialKeys::Idle, &KNTutorialManager::ONTriggerIdle);
}

void KNTutorialManager::FinishIdle() {
    FinishIfAlive(idle);
    HandOver(TutorialKeys::Idle, TutorialKeys::FinishTutorial, &KNTutorialManager::ONTriggerFinishTutorial);
}

void KNTutorialManager::FreePlayWatchAd() {
    FirstRunSteps::RecordStep("28_TapAd", kAdTapStep);
    StartRoutine(ChangeActivities());
}

Routine KNTutorialManager::ChangeActivities() {
    co_await RealSeconds{kAdWaveDelaySeconds};
    // The block is tested again after the wait, as it may have gone meanwhile. The wave must be
    // called before `FinishFreePlay`, which finishes the block.
    if (freePlay) freePlay->CallNewWave();
    FinishFreePlay();
    // The visit is removed before the taster is loaded, so the character does not appear twice.
    FirstRunSteps::DestroyActivity(kZoziziVisit);
    FirstRunSteps::LoadActivityIfAbsent(kTaster);
}

void KNTutorialManager::LoadAllEmployees() const {
    for (const int id : kEmployees) FirstRunSteps::LoadActivityIfAbsent(id);
}

// Goes through the store in its own order and counts only tables really given, so a skipped
// product uses up none of the four. With a chair, A, B, C without a count, D, E and F on sale, it
// gives A, B, D and E and stops at F. A store with fewer tables gives what it has.
void KNTutorialManager::GiveFirstTables() const {
    if (!tablesStore) return;
    std::size_t given = 0;
    for (const ProductObject* product : tablesStore->GetAllProducts()) {
        if (given == kFirstTables) break;
        // A furniture store sells more than tables.
        if (product->inventory != eInventoryType::Tables) continue;
        const InventoryItemBase* item = product->GetInventoryItem();
        if (!item || !item->HasCountVariable()) {
            Log::Fault("{}: the tables store sells a product with no count to give", Owner().Name());
            continue;
        }
        // Sets the count to 1 instead of adding to it, so giving the same table twice still leaves
        // one.
        SaveManager::SetPersistentVariable(EnumName(item->type), item->VariableCompositeName(), 1);
        ++given;
    }
}

Routine KNTutorialManager::AskNotificationPermission() {
    SystemNotifications& notifications = Service<SystemNotifications>();
    notifications.RequestPermission();
    // The condition reads the service anew each time it is checked; the reference it captures
    // lives in the routine's frame for as long as the wait lasts.
    co_await Until{[&] { return notifications.Permission() != NotificationPermission::Pending; }};
}
