/*
 * Has the player serve one guest under a pointing hand. StartBlock marks the block active, sets
 * the session's start time, starts the taster's talk and looks for a guest, asking for one to be
 * spawned if there is none. ToggleTapHand leaves it to DelayHand to show the hand once a guest is
 * seated. The first order counted while the block is active records the step and asks the manager
 * to finish; FinishBlock brings the interface back.
 */
#include "tutorial/blocks/IdleTutorialBlock.h"

#include "core/time/NTimeManager.h"
#include "engine/flowchart/Flowchart.h"
#include "engine/input/Collider.h"
#include "meta/hud/MainHudController.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/ordering/IdleManager.h"
#include "restaurant/promote/Promote.h"
#include "restaurant/waves/SessionManager.h"
#include "staff/decoration/DecorationMenu.h"
#include "tutorial/KNTutorialManager.h"
#include "tutorial/blocks/FirstRunSteps.h"

namespace {

/// The taster's talk that brings the last wave of the tutorial.
constexpr int kIdleTalk = 4;
constexpr std::string_view kTalkBlock = "Init";
constexpr std::string_view kStoryFlag = "hasStoryAvailable";
constexpr int kTapIdleStep = 29;
constexpr double kHandDelaySeconds = 0.5;
/// From the middle of what takes the guest's taps to where the finger touches the guest.
constexpr Vec2 kHandOffset{-0.35f, 0.5f};

/// The middle of what takes the guest's taps, in the world.
Vec2 PointOf(const CustomerController& guest) {
    // The collider's centre can lie away from the object's own position, which serves only as a
    // fallback.
    if (const Ref<Collider> collider = guest.GetComponent<Collider>()) return collider->WorldBounds().Center();
    return guest.Owner().Position();
}

}  // namespace

void IdleTutorialBlock::Describe(Schema<IdleTutorialBlock>& s) {
    s.Extends<TutorialBlockBase>();
    s.Field("promote", &IdleTutorialBlock::promote);
    s.Field("tapHand", &IdleTutorialBlock::tapHand);
}

void IdleTutorialBlock::StartBlock() {
    if (promote) promote->SetActive(false);
    blockActive = true;
    if (const Ref<SessionManager> sessions = KNGameManager::SessionManager())
        sessions->SetTimeOfStart(NTimeManager::CurrentTime());
    OnIdleBlockStarted->Raise();
    flowchart = FirstRunSteps::TasterChildFlowchart();
    if (flowchart) {
        flowchart->SetIntegerVariable("index", kIdleTalk);
        flowchart->ExecuteBlock(kTalkBlock);
    }
    // Two dialogues are in play: the child's runs the talk above, while the flag is cleared on the
    // taster's own.
    if (const Ref<Flowchart> taster = FirstRunSteps::DialogueNamed(FirstRunSteps::kTasterFlowchart))
        taster->SetBooleanVariable(kStoryFlag, false);
    StartRoutine(DelayToSearchCustomers());
}

void IdleTutorialBlock::FinishBlock() {
    blockActive = false;
    if (promote) promote->SetActive(true);
    if (const Ref<KNTutorialManager> manager = KNTutorialManager::Instance()) {
        manager->ToggleAllUI(true);
        manager->HideAd();
    }
    if (const Ref<MainHudController> hud = KNGameManager::MainHud(); hud && hud->Decoration())
        hud->Decoration()->RunAnimation(true);
    if (const Ref<IdleManager> serving = KNGameManager::IdleManager()) serving->SetValuesAfterTutorial();
}

void IdleTutorialBlock::ToggleTapHand(bool status) {
    if (!tapHand) return;
    if (!status) {
        tapHand->SetActive(false);
        return;
    }
    // A guest already chosen is kept while still sitting; otherwise any guest will do for now,
    // since DelayHand checks again before the hand is shown.
    if (!firstCustomer || firstCustomer->State() != CustomerState::Sitting) firstCustomer = AnyCustomer();
    if (firstCustomer) tapHand->SetPosition(PointOf(*firstCustomer));
    StartRoutine(DelayHand());
}

void IdleTutorialBlock::AddToCustomerCount() {
    // An order taken before the step, as the free play allows, neither counts nor ends it.
    if (!blockActive) return;
    // Only the first order gets through: it raises the count from 0 to 1, while a second makes it
    // 2 and returns.
    if (++customersServed != 1) return;
    ToggleTapHand(false);
    const Ref<KNTutorialManager> manager = KNTutorialManager::Instance();
    if (manager) manager->HideAd();
    if (flowchart) flowchart->SetBooleanVariable(kStoryFlag, false);
    FirstRunSteps::RecordStep("29_TapIdle", kTapIdleStep);
    if (manager) manager->FinishIdle();
}

Routine IdleTutorialBlock::DelayToSearchCustomers() {
    co_await EndOfFrame{};
    firstCustomer = AnyCustomer();
    if (firstCustomer) co_return;
    if (const Ref<MainHudController> hud = KNGameManager::MainHud(); hud && hud->Promote())
        hud->Promote()->SpawnCustomerAtRandom();
}

Routine IdleTutorialBlock::DelayHand() {
    co_await Seconds{kHandDelaySeconds};
    // The wave may still be walking in; the hand goes to a guest who can be served.
    co_await Until{[] { return SeatedCustomer() != nullptr; }};
    // The wait above only promises that somebody sits, not that the chosen guest does, so the
    // choice is checked again.
    if (!firstCustomer || firstCustomer->State() != CustomerState::Sitting) firstCustomer = SeatedCustomer();
    // The block may have finished during the waits; without this test the routine would bring the
    // hand back afterwards.
    if (!tapHand || !blockActive) co_return;
    // A guest whose centre is at (2, 1) gets the hand at (1.65, 1.5).
    tapHand->SetPosition(PointOf(*firstCustomer) + kHandOffset);
    tapHand->SetActive(true);
}

Ref<CustomerController> IdleTutorialBlock::SeatedCustomer() {
    // The guests are looked up again on each call, so DelayHand's condition sees those who have
    // sat down since the last check.
    const std::vector<Ref<CustomerController>> guests = FindObjectsOfType<CustomerController>();
    const auto seated = std::ranges::find_if(
        guests, [](const Ref<CustomerController>& guest) { return guest->State() == CustomerState::Sitting; });
    return seated != guests.end() ? *seated : nullptr;
}

Ref<CustomerController> IdleTutorialBlock::AnyCustomer() {
    if (const Ref<CustomerController> seated = SeatedCustomer()) return seated;
    // Nobody sits at this point, so this may be a guest still walking in, or null when there are
    // no guests.
    return FindObjectOfType<CustomerController>();
}
