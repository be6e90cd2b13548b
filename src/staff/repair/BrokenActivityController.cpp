/*
 * Runs the repair of one broken piece of furniture, from the offer through a timed wait to the
 * finished piece. The piece is in state Display, Fixing or Disabled, kept with its end time in a
 * saved record. OnStart picks that record up; a tap buys the repair, and Purchase writes a Fixing
 * record that VerifyBrokenData reads back to start Countdown, which ends in FinishRepair. A video
 * can shorten the wait, and a belt elsewhere shows itself once its record says Disabled. Two saved
 * counters per restaurant limit the repairs running at once and choose how long each takes.
 */
#include "staff/repair/BrokenActivityController.h"

#include "core/hub/Marrow.h"
#include "core/tutorial/FirstRun.h"
#include "economy/catalogue/GenericObject.h"
#include "economy/catalogue/NStoreObject.h"
#include "economy/currency/CurrencySprites.h"
#include "economy/progress/QuestProgress.h"
#include "economy/unlocks/CharactersToUnlock.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ContentName.h"
#include "engine/base/NumberText.h"
#include "engine/input/Collider.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/text/localization/Localization.h"
#include "engine/widgets/Text.h"
#include "narrative/activities/NActivityController.h"
#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneManager.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/seats/TableAvailability.h"
#include "save/SaveManager.h"
#include "services/ads/ToolAdsManager.h"
#include "staff/decoration/DecorationMenu.h"
#include "staff/decoration/TradingManagerUI.h"
#include "staff/repair/TutorialR2MainBar.h"
#include "ui/audio/Sounds.h"
#include "ui/hud/HudRequests.h"
#include "ui/particles/KelpParticles.h"
#include "ui/popups/PopupInfoController.h"

namespace {

constexpr std::string_view kUser = "User";
// RunningName and StartedName add the restaurant's number to these prefixes. The first count falls
// again when a repair ends; the second only grows, up to the last index of timers.
constexpr std::string_view kRunningPrefix = "FixesInProcess";
constexpr std::string_view kStartedPrefix = "BrokenUnlocksCounter";

const ContentName kFreeLabel{"string", "Button_Free"};
const ContentName kLimitNote{"string", "Repair_Limit"};
const ContentName kNoVideoNote{"string", "Info_NoAdAvailable"};

const PersistentVariable<DateTime> kLastRepairEnd{"0e0c5359-2d31-4237-842c-7bf380a61d6a"};
const PersistentVariable<int> kBrokenDecorations{"333b9567-6d93-4bed-86fc-ae1556a27bba",
                                                 std::numeric_limits<int>::min()};
const PersistentVariable<bool> kQuickRepairs{"5dfa6284-7ff9-4de3-aada-168f99249b5f"};

constexpr int kRamenHouse = 2;

int SceneId() {
    return NSceneManager::LastLoadedSceneId();
}

void ShowNote(std::string_view key, float seconds) {
    if (const Ref<PopupInfoController> toast = PopupInfoController::Toast()) toast->ShowFor(key, seconds);
}

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool ShowsInHierarchy(const Ref<Animator>& animator) {
    return animator && animator->Enabled() && animator->Owner().ActiveInHierarchy();
}

}  // namespace

void AdRepair::Describe(Schema<AdRepair>& s) {
    s.Action("OnClickAd", &AdRepair::OnClickAd);
}

// Does nothing once a video has counted, since clicked is set only after a completed one. A video
// that was broken off can be tried again.
void AdRepair::OnClickAd() {
    if (clicked || !activity) return;
    const Ref<ToolAdsManager> ads = Marrow::Ads();
    if (ads && ads->IsAdAvaible()) {
        ads->ShowVideoAd({this, &AdRepair::OnVideoEnded}, std::string(kPlacement));
        return;
    }
    // The toast closes on its own timer.
    ShowNote(kNoVideoNote, PopupInfoController::kShortSeconds);
}

void AdRepair::OnVideoEnded(const PlacementReward&, bool completed) {
    if (!completed || !activity) return;
    if (const Ref<KNGameManager> game = KNGameManager::Instance()) game->watchedAd = true;
    activity->FinishTimer();
    clicked = true;
    Owner().SetActive(false);
}

void BrokenActivityController::Describe(Schema<BrokenActivityController>& s) {
    using Self = BrokenActivityController;
    s.Extends<NInteractionController>();
    s.Field("enabledInTutorial", &Self::enabledInTutorial);
    s.Field("hasInitialItem", &Self::hasInitialItem);
    s.Field("productVariable", &Self::productVariable).Required();
    s.Field("itemVariable", &Self::itemVariable).Required();
    s.Field("brokenVariable", &Self::brokenVariable).Required();
    s.Field("store", &Self::store).Required();
    s.Field("activityIdReference", &Self::activityIdReference).Required();
    s.Field("activityIdReferences", &Self::activityIdReferences);
    s.Field("descriptionKey", &Self::descriptionKey).Names("string");
    s.Field("main", &Self::main).Required();
    s.Field("particles", &Self::particles);
    s.Field("display", &Self::display).Required();
    s.Field("displayText", &Self::displayText).Required();
    s.Field("ad", &Self::ad).Required();
    s.Field("currencySprite", &Self::currencySprite).Required();
    s.Field("hammer", &Self::hammer).Required();
    s.Field("collider", &Self::collider).Required();
    s.Field("donDestroyWhenFinishRepair", &Self::donDestroyWhenFinishRepair);
    s.Field("employee", &Self::employee);
    s.Field("furnitureType", &Self::furnitureType);
    s.Action("FinishTimer", &Self::FinishTimer);
}

int BrokenActivityController::BrokenDecorations() {
    return kBrokenDecorations.Value();
}

void BrokenActivityController::SetBrokenDecorations(int count) {
    kBrokenDecorations.SetValue(count);
}

// Index 0 belongs to restaurant 1. A scene outside the table counts as repaired, so its pieces are
// not held back.
bool BrokenActivityController::MainBarRepaired() {
    const int index = SceneId() - 1;
    if (index < 0 || index >= std::ssize(mainBarRepaired)) return true;
    return SaveManager::GetPersistentVariable(mainBarRepaired[index], false);
}

bool BrokenActivityController::IsCheatActive() {
    return kQuickRepairs.Value();
}

// The wait depends on how many repairs were started before this one. With three timers, started 0
// takes timers[0], 2 takes timers[2] and 5 is held at 2; kGraceSeconds comes on top. The quick
// setting skips both the table and the grace.
int BrokenActivityController::RepairSeconds(int started, bool quick) {
    if (quick) return kQuickRepairSeconds;
    const int index = std::clamp(started, 0, static_cast<int>(timers.size()) - 1);
    return timers[index] + kGraceSeconds;
}

// A span below zero, as after a relaunch past the end, reads 00:00; 65 seconds read 01:05.
std::string BrokenActivityController::CountdownText(TimeSpan remaining) {
    const int minutes = std::max(remaining.Minutes(), 0);
    const int seconds = std::max(remaining.Seconds(), 0);
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

BrokenItem BrokenActivityController::FreshRecord() {
    return {BrokenActivityState::Display, DateTime::Min().ToString()};
}

std::string BrokenActivityController::RunningName(int restaurant) {
    return fmt::format("{}{}", kRunningPrefix, restaurant);
}

std::string BrokenActivityController::StartedName(int restaurant) {
    return fmt::format("{}{}", kStartedPrefix, restaurant);
}

// For restaurant 2 these are User:FixesInProcess2 and User:BrokenUnlocksCounter2. They are built
// by the same functions that Purchase saves the counts under, so the names stay in step.
std::vector<std::string> BrokenActivityController::CounterVariables(int restaurant) {
    return {fmt::format("{}:{}", kUser, RunningName(restaurant)), fmt::format("{}:{}", kUser, StartedName(restaurant))};
}

void BrokenActivityController::OnCreate() {
    NInteractionController::OnCreate();
    product = productVariable.Product();
    if (!product) Log::Fault("{}: there is no repair product {}", Owner().Path(), productVariable.Name());
    // 1 when the product is not sold in the default currency, 0 otherwise or without a product.
    // ToogleActivities hands it to CurrencySprites to choose the picture.
    currencyType = product && !product->defaultCurrency ? 1 : 0;
    if (ad) {
        if (const Ref<AdRepair> button = ad->GetComponent<AdRepair>()) button->Setup(this);
    }
    if (currencySprite) currencySprites = currencySprite->GetComponent<CurrencySprites>();
    ListenWhileShown(*TradingManagerUI::ToggleActivities, &BrokenActivityController::ToogleActivities);
}

// Settles the state before it touches the look. Furniture already owned ends the matter; otherwise
// the repair record decides. A Disabled piece has nothing left to repair, so its object goes and
// only the seats are checked. Any other piece starts untappable and with its display hidden until
// ToogleActivities turns them on.
void BrokenActivityController::OnStart() {
    for (const Ref<Animator>& animator : Owner().GetComponentsInChildren<Animator>(Include::Inactive)) {
        const std::string& name = animator->Owner().Name();
        if (!tapAnimator && name.find("Pointer") != std::string::npos) tapAnimator = animator;
        if (!repairDisplayAnim && name.find("RepairDisplay") != std::string::npos) repairDisplayAnim = animator;
    }
    if (!VerifyNonBrokenActivity()) VerifyBrokenData();
    if (state == BrokenActivityState::Disabled) {
        DisableActivity(true);
        OpenSeatsOfRepairedFurniture();
        return;
    }
    collider->SetEnabled(false);
    ShowParticles(state == BrokenActivityState::Fixing);
    SetShown(display, false);
    // A repair that goes on after a relaunch keeps the hammer that its record showed.
    if (state != BrokenActivityState::Fixing) SetShown(hammer, false);
    SetShown(ad, false);
}

std::optional<BrokenItem> BrokenActivityController::ReadRecord() const {
    const std::string text = brokenVariable.Value();
    std::optional<BrokenItem> record;
    // A damaged record counts as never written, and the item's next change writes a sound one.
    if (!text.empty()) {
        RunGuarded(fmt::format("reading the repair record {}", brokenVariable.Path()),
                   [&] { record = FromJson<BrokenItem>(Json::Parse(text)); });
    }
    return record;
}

// Lists the furniture that this repair stands for: activityIdReference first, then the extra ids.
// Ids that the scene has not generated are left out, and without a scene the list is empty.
std::vector<Ref<GameObject>> BrokenActivityController::RepairedObjects() const {
    std::vector<Ref<GameObject>> objects;
    const Ref<NSceneController> scene = NSceneManager::CurrentScene();
    if (!scene) return objects;
    std::vector<int> ids{activityIdReference};
    ids.insert(ids.end(), activityIdReferences.begin(), activityIdReferences.end());
    for (const int id : ids) {
        if (const Ref<NActivityController> activity = scene->GetGeneratedActivityControllerById(id)) {
            objects.push_back(&activity->Owner());
        }
    }
    return objects;
}

void BrokenActivityController::OpenSeatsOfRepairedFurniture() const {
    for (const Ref<GameObject>& object : RepairedObjects()) {
        if (const auto seats = object->GetComponentInChildren<TableAvailability>(Include::Inactive)) {
            seats->CheckIfAvailable();
        }
    }
}

// True when the player already has furniture here, so no repair is due. Purchased sprites {3} with
// currentSprite 3 settle the piece as Disabled; a currentSprite of -1 leaves it to the repair
// record. So does a furniture record that cannot be read, and hasInitialItem switches this check
// off altogether.
bool BrokenActivityController::VerifyNonBrokenActivity() {
    const std::string text = itemVariable.Value();
    if (text.empty() || hasInitialItem) return false;
    std::optional<DecorationJsonClass> record;
    RunGuarded(fmt::format("reading the furniture record {}", itemVariable.Path()),
               [&] { record = FromJson<DecorationJsonClass>(Json::Parse(text)); });
    if (!record || record->purchasedSprites.empty() || record->currentSprite == -1) return false;
    state = BrokenActivityState::Disabled;
    DisableActivity(true);
    return true;
}

void BrokenActivityController::VerifyBrokenData() {
    const std::optional<BrokenItem> record = ReadRecord();
    if (!record) {
        state = BrokenActivityState::Display;
        // An unreadable record is left as it is: only a purchase writes over it.
        if (brokenVariable.Value().empty()) SetActivityDataInSaveManager(state, DateTime::Min());
    } else {
        state = record->state;
        // An end time that does not parse becomes the earliest date, so the wait is over after
        // Countdown's first second.
        waitTime = DateTime::Parse(record->waitTime).value_or(DateTime::Min());
        if (state == BrokenActivityState::Fixing) {
            // A second Countdown on the same piece would lower the running count twice, so one
            // already under way is left alone.
            if (!countingDown) StartRoutine(Countdown());
            if (Time::DeviceNow() <= waitTime) SetShown(hammer, true);
        }
    }
    // A purchased piece comes through here as Fixing and is not counted a second time.
    if (state == BrokenActivityState::Display) SetBrokenDecorations(BrokenDecorations() + 1);
    if (state != BrokenActivityState::Disabled) {
        for (const Ref<GameObject>& object : RepairedObjects()) object->SetActive(false);
    }
}

void BrokenActivityController::SetActivityDataInSaveManager(BrokenActivityState newState, DateTime end) {
    brokenVariable.SetValue(ToJson(BrokenItem{newState, end.ToString()}).Dump());
}

BrokenActivityState BrokenActivityController::GetStateofBrokenActivity() const {
    const std::optional<BrokenItem> record = ReadRecord();
    return record ? record->state : BrokenActivityState::Display;
}

// The record is saved even when the object goes, so that the next OnStart finds Disabled and
// removes the piece again. FinishRepair passes false because Countdown still has steps to run on
// this object and sees to its removal at the end.
void BrokenActivityController::DisableActivity(bool destroy) {
    state = BrokenActivityState::Disabled;
    waitTime = DateTime::Min();
    SetActivityDataInSaveManager(state, waitTime);
    if (destroy) Owner().Destroy();
}

bool BrokenActivityController::IsGatedByMainBar() const {
    return furnitureType != FurnitureType::MainBar && !MainBarRepaired();
}

int BrokenActivityController::Cost() const {
    return product ? product->costAmmount() : 0;
}

void BrokenActivityController::OnPointerDown(const PointerEvent&) {
    if (!isTouched) SetPressed(true);
}

void BrokenActivityController::OnPointerUp(const PointerEvent&) {
    if (isTouched) SetPressed(false);
}

void BrokenActivityController::SetPressed(bool pressed) {
    isTouched = pressed;
    for (const Ref<Animator>& animator : {tapAnimator, repairDisplayAnim}) {
        if (ShowsInHierarchy(animator)) animator->SetBool("Pressed", pressed);
    }
}

// The order of the checks decides what the player sees. Outside the decoration mode a tap only
// explains the piece, and at the limit of running repairs the note comes before the state or the
// product is looked at. Nothing is charged until buyProduct, the last check.
void BrokenActivityController::OnPointerClick(const PointerEvent&) {
    if (IsGatedByMainBar()) return;
    if (!DecorationMenu::IsModeOn()) {
        if (!descriptionKey.empty()) ShowNote(descriptionKey, kDescriptionSeconds);
        return;
    }
    const int running = SaveManager::GetPersistentVariable(kUser, RunningName(SceneId()), 0);
    if (running >= topRepairLimit) {
        ShowNote(kLimitNote, kLimitNoteSeconds);
        return;
    }
    if (state != BrokenActivityState::Display) return;
    if (!product || !store) return Log::Fault("{} has no repair to sell", Owner().Path());
    if (store->buyProduct(*product, 1)) {
        Purchase(running);
    } else {
        CantPurchase();
    }
}

void BrokenActivityController::Purchase(int counter) {
    FirstRun::CallHideHandEvent();
    if (const Ref<TutorialR2MainBar> barLesson = BarLesson()) barLesson->SetHandActiveStatus(1, false);
    Sounds::Play(Sounds::kRepairHammer);
    collider->SetEnabled(false);
    ShowParticles(true);
    if (const Ref<KelpParticles> effects = KNGameManager::Particles()) {
        effects->ShowParticles(KelpParticles::ParticleType::StartRepair, &Owner());
    }
    state = BrokenActivityState::Fixing;
    displayText->SetText("");
    SetShown(&displayText->Owner(), false);

    const int started = SaveManager::GetPersistentVariable(kUser, StartedName(SceneId()), 0);
    waitTime = Time::DeviceNow().AddSeconds(RepairSeconds(started, IsCheatActive()));
    SaveManager::SetPersistentVariable(kUser, RunningName(SceneId()), counter + 1);
    kLastRepairEnd.SetValue(waitTime);
    // Held at the last index: with three timers the saved value goes to 1, then 2, and stays
    // there, so later repairs all use the last timer.
    if (started < std::ssize(timers) - 1)
        SaveManager::SetPersistentVariable(kUser, StartedName(SceneId()), started + 1);
    // This must be saved before VerifyBrokenData, which reads the state and end time back from it;
    // a leftover Display record would put the piece on offer again.
    SetActivityDataInSaveManager(BrokenActivityState::Fixing, waitTime);
    VerifyBrokenData();
    if (furnitureType == FurnitureType::MainBar && startRepairEvent->HasHandlers()) startRepairEvent->Raise();
    QuestProgress::Report(Quest::RepairDecoration);
}

Ref<TutorialR2MainBar> BrokenActivityController::BarLesson() const {
    return furnitureType == FurnitureType::MainBar && SceneId() == kRamenHouse ? TutorialR2MainBar::Instance()
                                                                               : nullptr;
}

void BrokenActivityController::CantPurchase() {
    Sounds::Play(Sounds::kPromoteBad);
    if (const Ref<TutorialR2MainBar> barLesson = BarLesson()) barLesson->RepairRefused();
    HudRequests::ShowShopPopupWhenMissingCurrency();
}

// Countdown works out the remaining time from waitTime on every pass, so moving the end is enough.
// With 40 seconds left, the end jumps to one second from now, and the next check normally finds
// less than a second remaining.
void BrokenActivityController::FinishTimer() {
    waitTime = Time::DeviceNow().AddSeconds(1);
}

// Carries the repair from start to end: it waits for the end time, holds back while the kitchen is
// open, finishes the piece, gives its place in the running count back and removes the object.
Routine BrokenActivityController::Countdown() {
    countingDown = true;
    if (FirstRun::IsFinished()) StartRoutine(ShowAdRoutine());
    SetShown(currencySprite, false);
    SetShown(&displayText->Owner(), true);
    TimeSpan remaining = waitTime - Time::DeviceNow();
    displayText->SetText(CountdownText(remaining));
    // The wait comes before the test, so even a repair whose end passed while the game was closed
    // takes one second here. The loop stops below a full second, so 0.4 seconds left counts as
    // done.
    do {
        co_await RealSeconds{1};
        remaining = waitTime - Time::DeviceNow();
        displayText->SetText(CountdownText(remaining));
    } while (remaining.TotalSeconds() >= 1);

    bool waitedForKitchen = false;
    // Finishing shows furniture and can toggle other pieces, so it is put off until the kitchen
    // closes. The extra pause follows only when there was something to wait for.
    while (KNGameManager::KitchenIsOpen()) {
        waitedForKitchen = true;
        co_await NextFrame{};
    }
    if (waitedForKitchen) co_await RealSeconds{kAfterKitchenSeconds};

    FinishRepair();
    UnlockCharacter();
    const int running = SaveManager::GetPersistentVariable(kUser, RunningName(SceneId()), 0);
    SaveManager::SetPersistentVariable(kUser, RunningName(SceneId()), std::max(running - 1, 0));
    countingDown = false;

    co_await RealSeconds{kAlertDelaySeconds};
    if (const Ref<DecorationMenu> menu = DecorationMenu::Current()) {
        menu->RunAnimation(true);
    }
    co_await RealSeconds{kRemoveDelaySeconds};
    if (const Ref<PopupInfoController> toast = PopupInfoController::Toast()) toast->HidePopup();
    if (!donDestroyWhenFinishRepair) Owner().Destroy();
}

// On a relaunch Countdown starts from within OnStart, which hides the ad button as its last step;
// the second's delay lets this come after it. The state is tested after the delay, so a piece no
// longer being fixed gets no button.
Routine BrokenActivityController::ShowAdRoutine() {
    co_await RealSeconds{1};
    if (state != BrokenActivityState::Fixing) co_return;
    if (const Ref<AdRepair> button = ad->GetComponent<AdRepair>()) button->Setup(this);
    SetShown(ad, true);
}

void BrokenActivityController::FinishRepair() {
    if (furnitureType == FurnitureType::MainBar) {
        // The restaurant's other pieces wait for this flag. Restaurant 2's main-bar lesson sets it too.
        const int index = SceneId() - 1;
        // The flag is saved before the event and the toggle below, because MainBarRepaired decides
        // there whether the other pieces respond.
        if (index >= 0 && index < std::ssize(mainBarRepaired))
            SaveManager::SetPersistentVariable(mainBarRepaired[index], true);
        if (endRepairEvent->HasHandlers()) endRepairEvent->Raise();
    }
    for (const Ref<GameObject>& object : RepairedObjects()) {
        object->SetActive(true);
        if (const Ref<RestaurantDecorationController> piece = object->GetComponent<RestaurantDecorationController>()) {
            piece->SetDecorationInSceneAfterRepair();
        }
    }
    // This has to come ahead of the hiding below. The state is still Fixing, so the event can show
    // this piece's own display again, and the next lines then put it away.
    if (display->ActiveSelf()) TradingManagerUI::CallToggleActivitiesEvent(FurnitureType::All, ToggleableObject::All);
    ShowParticles(false);
    SetShown(display, false);
    DisableActivity(false);
    ShowMain(false);
    // From here on ShowMain keeps main hidden even when a later toggle asks for it.
    disableMainObject = true;
    Sounds::Play(Sounds::kRepairFinish);
}

void BrokenActivityController::UnlockCharacter() {
    if (employee == SkinJsonClass::EmployeesType::None) return;
    const Ref<UnlocksManager> unlocks = KNGameManager::Unlocks();
    if (unlocks && unlocks->charactersToUnlock()) unlocks->charactersToUnlock()->SaveCharacter(employee, true);
}

void BrokenActivityController::ShowMain(bool shown) {
    SetShown(main, shown && !disableMainObject);
}

void BrokenActivityController::ShowParticles(bool shown) {
    if (!particles) return;
    particles->Owner().SetActive(shown);
    shown ? particles->Play() : particles->Stop();
}

// Works in two steps once the main bar is repaired: main is set first, whichever furniture the
// event names, and the rest is for the named type only. A toggle of Table and Pointer hides main
// on a WallDecoration piece and stops there, while an offered Table piece also gets its collider
// and display. Before that repair, only the main bar responds.
void BrokenActivityController::ToogleActivities(FurnitureType furniture, ToggleableObject tObject) {
    if (!MainBarRepaired()) {
        if (furnitureType != FurnitureType::MainBar) return;
        ShowMain(true);
    } else {
        const bool hidesMain = furnitureType == FurnitureType::FloorDecoration ||
                               furnitureType == FurnitureType::WallDecoration ||
                               furnitureType == FurnitureType::Table || furnitureType == FurnitureType::KelpBelt;
        ShowMain(!hidesMain);
    }
    if (furniture != FurnitureType::All && furniture != furnitureType) return;

    const bool fixing = state == BrokenActivityState::Fixing;
    const bool offered = state == BrokenActivityState::Display;
    switch (tObject) {
        case ToggleableObject::Main:
            ShowMain(true);
            SetShown(display, false);
            if (offered || fixing) ShowParticles(fixing);
            break;
        case ToggleableObject::Pointer:
            if (offered) {
                collider->SetEnabled(true);
                SetShown(display, true);
            }
            if (fixing) ShowParticles(true);
            break;
        case ToggleableObject::All:
            ShowMain(true);
            if (FirstRun::IsGuiding() && !enabledInTutorial) break;
            if (offered) {
                collider->SetEnabled(true);
                SetShown(display, true);
                SetShown(&displayText->Owner(), true);
                // A free repair shows the label in place of the price, and the hammer in place of
                // the currency picture.
                if (Cost() != 0) {
                    displayText->SetText(NumberText::Grouped(Cost()));
                    SetShown(currencySprite, true);
                    if (currencySprites) currencySprites->SetSprite(currencyType);
                } else {
                    displayText->SetText(Localized(kFreeLabel));
                    if (currencySprites) currencySprites->HideCurrencyImage();
                    SetShown(hammer, true);
                }
            } else if (fixing) {
                ShowParticles(true);
                SetShown(currencySprite, false);
                SetShown(display, true);
            }
            break;
        case ToggleableObject::None: break;
    }
}

void BeltAnimationController::Describe(Schema<BeltAnimationController>& s) {
    s.Field("brokenActivityVariable", &BeltAnimationController::brokenActivityVariable).Required();
    s.Field("animatedBelt", &BeltAnimationController::animatedBelt).Required();
    s.Action("ShowBelt", &BeltAnimationController::ShowBelt);
}

// Settles the belt once from the saved record; a repair that ends later has to reach it through
// the ShowBelt action.
void BeltAnimationController::OnStart() {
    ShowBelt(CheckIfActivityIsRepaired());
}

// A missing or unreadable record counts as not repaired, so the belt stays hidden. Only Disabled,
// the state that DisableActivity saves, shows it.
bool BeltAnimationController::CheckIfActivityIsRepaired() const {
    const std::string text = brokenActivityVariable.Value();
    if (text.empty()) return false;
    std::optional<BrokenItem> record;
    RunGuarded("the belt's repair record", [&] { record = FromJson<BrokenItem>(Json::Parse(text)); });
    return record && record->state == BrokenActivityState::Disabled;
}

void BeltAnimationController::ShowBelt(bool shown) {
    animatedBelt->SetActive(shown);
}
