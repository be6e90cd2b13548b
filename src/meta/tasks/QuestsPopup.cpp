/*
 * Shows the current task set, pays out when it is complete and counts down to the next. OnStart
 * and OnShown lead through Init to Setup, which rebuilds the rows and ends in UpdateProgress; that
 * decides between tasks still open, a reward to claim and a claimed set that waits. OnClickClaim
 * redeems the rows, stores the new reload date, starts the countdown and grants the reward. When
 * the countdown runs out, RestartPopup asks the task manager for a set and builds the rows again.
 * After the first showing, Setup also runs on each recorded progress.
 */
#include "meta/tasks/QuestsPopup.h"

#include "economy/currency/CurrencyController.h"
#include "economy/unlocks/MiscUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/text/localization/Localization.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "meta/hud/MainHudController.h"
#include "meta/tasks/KNQuestManager.h"
#include "meta/tasks/QuestContainer.h"
#include "restaurant/KNGameManager.h"
#include "save/PersistentVariable.h"
#include "services/analytics/KNAnalytics.h"
#include "tutorial/KNTutorialManager.h"

namespace {

/// Where the claims stand in the cycle of rewards.
const PersistentVariable<int> kIndexReward{"b682e717-7dfa-4874-89d1-5c4e540acf7c", std::numeric_limits<int>::min()};

// Animator state names, which have to match the controller's to the letter; CheckContent expects
// both.
constexpr std::string_view kOpenState = "Checkist_Open";
constexpr std::string_view kAlertState = "Checklist_Alert";
constexpr std::string_view kDelivered = "QuestPopup_Delivered";
constexpr std::string_view kClaim = "Button_Claim";
// Children whose name contains this survive the clearing of rows in Setup.
constexpr std::string_view kReference = "Reference";

}  // namespace

void QuestsPopup::Describe(Schema<QuestsPopup>& s) {
    s.Field("questTemplate", &QuestsPopup::questTemplate).Required();
    s.Field("questsParent", &QuestsPopup::questsParent).Required();
    s.Field("displayCounter", &QuestsPopup::displayCounter).Required();
    s.Field("title", &QuestsPopup::title).Required();
    s.Field("popup", &QuestsPopup::popup).Required();
    s.Field("claim", &QuestsPopup::claim).Required();
    s.Field("checklistBtn", &QuestsPopup::checklistBtn).Required();
    s.Field("moreTasksTimer", &QuestsPopup::moreTasksTimer).Required();
    s.Action("OnClickClaim", &QuestsPopup::OnClickClaim);
    s.Action("StopCountdown", &QuestsPopup::StopCountdown);
}

std::string QuestsPopup::CountdownText(TimeSpan remaining) {
    return fmt::format("{:02}:{:02}:{:02}", remaining.Hours(), remaining.Minutes(), remaining.Seconds());
}

void QuestsPopup::OnCreate() {
    animator = GetComponent<Animator>();
}

void QuestsPopup::OnStart() {
    if (animator) animator->ResetToDefault();
    claim->SetInteractable(false);
    // The template is only copied from, so it stays hidden, and Setup has to activate each copy.
    questTemplate->Owner().SetActive(false);
    moreTasksTimer->Owner().Parent()->SetActive(false);
    StartRoutine(Init());
}

void QuestsPopup::OnShown() {
    if (animator) animator->PlayFrom(kOpenState, 0, 0);
    if (!KNTutorialManager::isTutorialFinished()) return;
    StartRoutine(Init());
    // Kept while hidden, so that what is done in the kitchen or behind the menu shows on return; the event drops it
    // once the popup is destroyed.
    KNQuestManager::questUpdatePopup->Remove(this, &QuestsPopup::Setup);
    // Removing before adding keeps a single subscription however often the popup is shown, since
    // hiding does not unsubscribe.
    KNQuestManager::questUpdatePopup->Add(this, &QuestsPopup::Setup);
}

void QuestsPopup::OnHidden() {
    if (animator) animator->ResetToDefault();
}

Routine QuestsPopup::Init() {
    co_await RealSeconds{kInitDelaySeconds};
    if (KNTutorialManager::isTutorialFinished()) Setup();
}

void QuestsPopup::StartPopup() {
    opened = true;
    popup->SetActive(true);
    Setup();
}

void QuestsPopup::Setup() {
    // Lets UpdateProgress pick the title afresh from the new rows.
    descriptionSetted = false;
    for (const Ref<GameObject>& child : questsParent->Children()) {
        if (child->Name().find(kReference) == std::string::npos && child.Get() != &questTemplate->Owner())
            child->Destroy();
    }
    const Ref<KNQuestManager> quests = KNGameManager::Quest();
    activeQuests = quests ? quests->GetAllRepeatableActiveQuests() : std::vector<ActiveQuest>{};
    if (!activeQuests.empty()) {
        questContainers.clear();
        for (std::size_t i = 0; i < activeQuests.size(); ++i) {
            const Ref<QuestContainer> row = Instantiate(questTemplate, questsParent);
            row->Owner().SetName(fmt::format("Quest - {}", i));
            row->Owner().SetActive(true);
            row->Setup(activeQuests[i], this, static_cast<int>(i));
            questContainers.push_back(row);
        }
    }
    UpdateProgress();
}

void QuestsPopup::SetChecklistAction(bool claims) {
    // The button does one job at a time, claiming or toggling the checklist; without the clear, a
    // tap would do both.
    checklistBtn->onClick.Clear();
    if (claims) return checklistBtn->onClick.Add(this, &QuestsPopup::OnClickClaim);
    if (const Ref<MainHudController> hud = KNGameManager::MainHud())
        checklistBtn->onClick.Add(hud, &MainHudController::OnClickChecklistButton);
}

void QuestsPopup::UpdateProgress() {
    // Reset before the early returns below, so the button claims only when this pass finds a
    // complete set that is not fully redeemed.
    SetChecklistAction(false);
    std::erase_if(questContainers, [](const Ref<QuestContainer>& row) { return !row; });
    if (questContainers.empty()) return;
    const int total = static_cast<int>(questContainers.size());
    int done = 0;
    for (const Ref<QuestContainer>& row : questContainers) {
        if (row->IsQuestCompleted()) {
            ++done;
        } else if (!std::exchange(descriptionSetted, true)) {
            // std::exchange returns the old flag while setting it, so only the first unfinished
            // row gets here. With rows done, open, open, the second one gives the title and the
            // counter reads "1/3".
            title->SetText(row->Description());
        }
    }
    displayCounter->SetText(fmt::format("{}/{}", done, total));
    // From here on the set is complete, and what is left to decide is whether it has been claimed.
    if (done < total) return;

    const Ref<GameObject> timer = moreTasksTimer->Owner().Parent();
    // One row not yet redeemed is enough to offer the claim again; OnClickClaim then pays only for
    // the rows still due.
    const bool redeemed = std::ranges::all_of(
        questContainers, [](const Ref<QuestContainer>& row) { return row->ActiveQuest().isRedeemed; });
    if (redeemed) {
        title->SetText(Localized(kDelivered));
        claim->Owner().SetActive(false);
        // Safe to repeat on every rebuild, because StartCountdown stops the earlier countdown
        // first.
        StartCountdown();
        timer->SetActive(true);
        return;
    }
    timer->SetActive(false);
    title->SetText(Localized(kClaim));
    if (animator) animator->Play(kAlertState);
    SetChecklistAction(true);
    claim->Owner().SetActive(true);
    claim->SetInteractable(true);
}

void QuestsPopup::OnClickClaim() {
    const Ref<KNQuestManager> quests = KNGameManager::Quest();
    if (!quests) return Log::Fault("{} has no task manager to claim from", Owner().Name());
    int total = 0;
    for (const Ref<QuestContainer>& row : questContainers) {
        // Redeemed rows are passed over, so none adds its reward to the total twice.
        if (!row || row->ActiveQuest().isRedeemed) continue;
        total += row->Reward();
        quests->FinishRepeatableActiveQuest(row->ActiveQuest().questId, false);
        // The row holds its own copy of the quest, so it has to be marked here for UpdateProgress
        // to see the claim without a rebuild.
        row->MarkRedeemed();
    }
    claim->Owner().SetActive(false);
    SetChecklistAction(false);
    moreTasksTimer->SetText("");
    moreTasksTimer->Owner().Parent()->SetActive(true);
    // Has to come before StartCountdown, because the countdown reads this date once when it begins
    // and would otherwise run against the old one.
    quests->SetNextQuestsReload(Time::DeviceNow() + TimeSpan::FromMinutes(KNQuestManager::kReloadAfterClaimMinutes));
    // Deeds and dishes stop counting until Init builds the next set.
    quests->SetIsThereTasksActive(false);
    title->SetText(Localized(kDelivered));
    if (animator) animator->Play(kOpenState);
    StartCountdown();
    KNAnalytics::Send("Claimed Tasks Reward");
    GiveReward(total);
}

void QuestsPopup::GiveReward(int reward) {
    const Ref<MainHudController> hud = KNGameManager::MainHud();
    const Ref<UnlocksManager> unlocks = KNGameManager::Unlocks();
    const Ref<MiscUnlocks> misc = unlocks ? unlocks->Miscellaneous() : nullptr;
    // Coins and items both appear to come from the claim button's place.
    const Vec2 from = claim->Owner().Position();
    const int step = kIndexReward.Value();
    const auto payCoins = [&] {
        if (hud) hud->Currency()->AddCurrency(CurrencyType::Coins, reward, reward / kCoinsPerParticle, from, "UI");
    };
    // An item replaces the coins: the summed reward is not used on these steps, and the limit
    // passed here caps the coins given in its place.
    const auto giveItem = [&](BfdType kind) {
        if (misc) return misc->GiveRandomUnlockable(kind, from, kMaxCoinsInsteadOfItem);
        Log::Fault("{} has nothing to grant its reward with", Owner().Name());
    };
    // Claims cycle through coins at 0, an outfit at 1, coins at 2 and furniture at 3. The initial
    // value matches no case, so the first claim pays coins.
    switch (step) {
        case 1: giveItem(BfdType::Outfit); break;
        case 2: payCoins(); break;
        case 3: giveItem(BfdType::Furniture); break;
        default: payCoins(); break;
    }
    // Steps 0 to 2 move on by one and 3 returns to 0. Any other value, the initial one included,
    // goes to 1, as if step 0 had just been paid. The step moves on even when no item could be
    // granted.
    const int next = step == 0 || step == 1 || step == 2 ? step + 1 : step == 3 ? 0 : 1;
    kIndexReward.SetValue(next);
}

void QuestsPopup::StartCountdown() {
    // Two countdowns at once would both write the timer text and both restart the popup at the
    // end.
    countdown.Stop();
    countdown = StartRoutine(Countdown());
}

Routine QuestsPopup::Countdown() {
    const Ref<KNQuestManager> quests = KNGameManager::Quest();
    if (!quests) co_return;
    // Read once, so a date stored later takes effect only through another StartCountdown.
    const DateTime reload = quests->NextQuestsReload();
    // Shows the time at once instead of leaving the text blank for the first second.
    if (reload > Time::DeviceNow()) moreTasksTimer->SetText(CountdownText(reload - Time::DeviceNow()));
    while (true) {
        co_await RealSeconds{1};
        // Worked out anew from the device's clock each time rather than lowered by one, so late
        // wake-ups do not add up to an error.
        const TimeSpan remaining = reload - Time::DeviceNow();
        // Leaves before a zero or negative time could be written.
        if (remaining <= TimeSpan{}) break;
        moreTasksTimer->SetText(CountdownText(remaining));
    }
    moreTasksTimer->SetText("");
    RestartPopup();
}

void QuestsPopup::RestartPopup() {
    moreTasksTimer->Owner().Parent()->SetActive(false);
    // The wait runs on this popup, not on the task manager, so StopCountdown ends it too.
    if (const Ref<KNQuestManager> quests = KNGameManager::Quest()) StartRoutine(quests->Init());
    Setup();
    claim->Owner().SetActive(true);
    // Set after Setup, whose UpdateProgress may have hidden or enabled the button.
    claim->SetInteractable(false);
}

void QuestsPopup::StopCountdown() {
    // Ends every routine of this popup, a pending Init as well as the countdown.
    StopAllRoutines();
    popup->SetActive(false);
}

void QuestsPopup::CheckContent(ContentCheck& check) {
    if (const Ref<Animator> own = GetComponent<Animator>()) own->ExpectStates(check, {kOpenState, kAlertState});
}
