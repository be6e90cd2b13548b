/*
 * Turns taps on a button into extra customers, at a price that rises by one tap with each customer
 * called. PromotePressed checks the limits, fills the bar and, on the last tap, lets
 * SpawnCustomerAtRandom bring someone in. Once the cap is reached, a further press starts a
 * cooldown, and ShowCooldown resets price and count when its date has passed. Price, count and
 * date are kept in value objects outside this component, so OnShown picks up a cooldown already
 * running. While the tutorial is guiding, presses skip the limits and the price stays put.
 */
#include "restaurant/promote/Promote.h"

#include "core/hub/Marrow.h"
#include "core/hub/SceneManagers.h"
#include "core/hub/Singleton.h"
#include "core/time/NTimeManager.h"
#include "core/tutorial/FirstRun.h"
#include "core/tutorial/TutorialLead.h"
#include "device/Preferences.h"
#include "economy/progress/QuestProgress.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/customers/CustomerQueueManager.h"
#include "restaurant/promote/PromoteReminder.h"
#include "restaurant/seats/CustomersPathManager.h"
#include "restaurant/waves/RestaurantSessionData.h"
#include "restaurant/waves/SessionManager.h"
#include "services/analytics/KNAnalytics.h"
#include "ui/audio/Sounds.h"
#include "ui/popups/PopupInfoController.h"

namespace {

constexpr std::string_view kReset = "Reset";
constexpr std::string_view kTap = "Tap";
constexpr std::string_view kGood = "Good";
constexpr std::string_view kBad = "Bad";
constexpr double kTimerLeadSeconds = 0.1;
constexpr double kAskForReviewDelaySeconds = 0.8;

/// The tutorial's free play, in which the first customers are promoted, reports each step of its own.
void ReportTutorialStep(std::string_view event, int step) {
    KNAnalytics::Send(event);
    // The step is stored negated: 26 is saved as -26.
    Prefs().SetInt("FTUE", -step);
}

}  // namespace

// Hours are folded into the minutes, so 1 hour, 5 minutes and 7 seconds read "65:07".
std::string PromoteTimeLeft(TimeSpan left) {
    return fmt::format("{}:{:02}", left.Hours() * 60 + left.Minutes(), left.Seconds());
}

Ref<Promote> Promote::Current() {
    return FindCached<Promote, Include::Inactive>();
}

void Promote::Describe(Schema<Promote>& s) {
    s.Field("fill", &Promote::fill).Required();
    s.Field("tvButton", &Promote::tvButton);
    s.Field("tapLimit", &Promote::tapLimit).Required();
    s.Field("maxClientsToBring", &Promote::maxClientsToBring).Required();
    s.Field("timer", &Promote::timer).Required();
    s.Field("timerText", &Promote::timerText).Required();
    s.Field("maxClientsKey", &Promote::maxClientsKey).Names("string").Required();
    s.Field("tapsToPromote", &Promote::tapsToPromote).Required();
    s.Field("customersCalled", &Promote::customersCalled).Required();
    s.Field("promoteTimerSet", &Promote::promoteTimerSet).Required();
    s.Field("resetDate", &Promote::resetDate).Required();
    s.Action("PromotePressed", &Promote::PromotePressed);
}

void Promote::CheckContent(ContentCheck& check) {
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->ExpectParameters(check, {kReset, kTap, kGood, kBad});
}

// The animator, button, reminder and queue may each be absent, so their uses are guarded. Without
// a queue, LineIsFull answers false.
void Promote::OnCreate() {
    anim = GetComponent<Animator>();
    button = GetComponent<Button>();
    reminder = GetComponent<PromoteReminder>();
    if (const Ref<CustomerManager> customers = SceneManagers::Get<CustomerManager>())
        queueManager = customers->QueueManager();
}

void Promote::OnStart() {
    // The share of the bar that one tap fills: 0.2 for five taps. The floor of 1 keeps a stored 0
    // from dividing by zero.
    fillPercentage = 1.0f / static_cast<float>(std::max(1, TapsToPromote()));
}

void Promote::OnShown() {
    fill->fillAmount = 0;
    if (button) button->SetInteractable(true);
    if (anim) anim->SetTrigger(kReset);
    SetPromote();
}

void Promote::SetPromote() {
    if (!FirstRun::IsFinished()) return;
    // A reset date in the past counts as passed even if no cooldown was started, so showing the
    // button then puts price and count back to their starting values.
    if (PromoteCooldownHasPassed()) {
        ResetPromoteCaps();
    } else {
        timer->SetActive(true);
        StartTimerDisplay();
    }
}

bool Promote::PromoteCooldownHasPassed() const {
    return ResetDate() <= NTimeManager::CurrentTime();
}

void Promote::ResetPromoteCaps() {
    tapsToPromote.SetValue(kStartingTapsToPromote);
    customersCalled.SetValue(0);
    promoteTimerSet.SetValue(false);
    timer->SetActive(false);
    fillPercentage = 1.0f / kStartingTapsToPromote;
}

void Promote::SetNewPromoteTime() {
    const Ref<SessionManager> sessions = SceneManagers::Get<SessionManager>();
    const Ref<RestaurantSessionData> session = sessions ? sessions->CurrentSessionData() : nullptr;
    // Without session data the old reset date stays as it is.
    if (!session) {
        Log::Fault("{}: no wave settings of the restaurant for the cooldown", Owner().Name());
        return;
    }
    resetDate.SetValue(NTimeManager::CurrentTime().AddMinutes(session->MinutesForWave()));
}

// Customers waiting to be let into the line count as well, since they already have a claim to a
// place: with room for 5, 4 in line and 1 pending make it full.
bool Promote::LineIsFull() const {
    return queueManager && std::ssize(queueManager->currentCustomersWaiting) + queueManager->pendingCustomersToQueue >=
                               queueManager->MaxCustomersInLine();
}

void Promote::PromotePressed() {
    const bool guiding = FirstRun::IsGuiding();
    if (currentTaps == 0 && guiding) ReportTutorialStep("26_TapPromoteFirst", 26);
    ++currentTaps;
    if (tvButton) tvButton->SetActive(false);
    if (reminder) {
        reminder->ResetTimer();
        reminder->ToggleReminder(false);
    }

    if (!guiding) {
        // The full line is checked before the cap, so being refused for lack of room never starts
        // a cooldown.
        if (LineIsFull()) return SetPromoteFX("Fail");
        if (CapReached()) {
            SetPromoteFX("Fail");
            PopupInfoController::Toast()->ShowFor(maxClientsKey, kMaxClientsNoteSeconds);
            // Further presses during a cooldown still show the note, but must not start it again,
            // or each would push the reset date back.
            if (!PromoteTimerSet()) StartCooldown();
            return;
        }
    }
    // At a price of five, taps one to four fill the bar to 0.8. The fifth skips FillBar, empties
    // the bar and calls the customer.
    if (currentTaps < TapsToPromote()) {
        FillBar();
        return SetPromoteFX("Tap");
    }

    currentTaps = 0;
    fill->fillAmount = 0;
    SpawnCustomerAtRandom();
    QuestProgress::Report(Quest::Promote);
    if (guiding) {
        ReportTutorialStep("27_TapPromoteLast", 27);
        FirstRun::CallHideHandEvent();
        // The button stays off until OnShown turns it on again, so the guided promotion is not
        // repeated straight away.
        if (button) button->SetInteractable(false);
        // The taster's free-play talk goes on to the free wave.
        if (FirstRun::IsFreePlayBlockActive()) {
            if (const Ref<FreePlayStep> freePlay = FindObjectOfType<FreePlayStep>()) {
                freePlay->ThrowLAdDialog();
            }
        }
    }
    KNAnalytics::Send("Promote Bar Filled");
}

void Promote::StartCooldown() {
    // A player who has called every extra customer is asked for a rating; the manager waits, since it outlives the HUD.
    Marrow::AskForNextReviewAfter(kAskForReviewDelaySeconds);
    if (reminder) reminder->SetCanShow(false);
    promoteTimerSet.SetValue(true);
    timer->SetActive(true);
    // The date must be set before the display starts. ShowCooldown would otherwise find the old
    // date passed and reset the caps at once.
    SetNewPromoteTime();
    StartTimerDisplay();
}

void Promote::SpawnCustomerAtRandom() {
    // Checked again here because PromotePressed skips both limits while the tutorial is guiding.
    if (LineIsFull() || CapReached()) return;
    if (!FirstRun::IsGuiding()) {
        // The price goes from 5 to 6 and so on, and stops at tapLimit. The share per tap is worked
        // out anew to match, here 1/6.
        const int taps = std::min(TapsToPromote() + 1, tapLimit);
        tapsToPromote.SetValue(taps);
        fillPercentage = 1.0f / static_cast<float>(std::max(1, taps));
        customersCalled.SetValue(CustomersCalled() + 1);
    }
    const Ref<CustomerManager> customers = SceneManagers::Get<CustomerManager>();
    // A customer who still walks up the line would be overtaken; the line lets the new one in once it settles.
    if (queueManager && queueManager->AnyCustomerIsMovingInLine()) {
        ++queueManager->pendingCustomersToQueue;
    } else {
        customers->SpawnCustomer();
    }
    SetPromoteFX("Success");
    if (tvButton && customers->PathManager()->GetAvailableSeatPathIdx() == -1) tvButton->SetActive(false);
}

void Promote::FillBar() {
    fill->fillAmount += fillPercentage;
}

// The options are not the animator's trigger names: "Success" fires Good and "Fail" fires Bad.
// With the kitchen open a success is silent but still animates. Another option does nothing.
void Promote::SetPromoteFX(std::string_view option) {
    if (option == "Tap") {
        Sounds::Play(Sounds::kPromoteTap);
        if (anim) anim->SetTrigger(kTap);
    } else if (option == "Success") {
        if (!SceneManagers::KitchenIsOpen()) Sounds::Play(Sounds::kPromoteGood);
        if (anim) anim->SetTrigger(kGood);
    } else if (option == "Fail") {
        Sounds::Play(Sounds::kPromoteBad);
        if (anim) anim->SetTrigger(kBad);
    }
}

void Promote::StartTimerDisplay() {
    // OnShown and StartCooldown both lead here, so the earlier routine is stopped to leave a
    // single one writing the text.
    cooldownDisplay.Stop();
    cooldownDisplay = StartRoutine(ShowCooldown());
}

Routine Promote::ShowCooldown() {
    while (true) {
        if (PromoteCooldownHasPassed()) {
            ResetPromoteCaps();
            co_return;
        }
        // Moving the present back by 0.1 seconds adds that much to the time left. A step that
        // wakes slightly late, with 59.95 seconds to go, still shows 1:00 and not 0:59.
        const TimeSpan left = ResetDate() - (NTimeManager::CurrentTime() - TimeSpan::FromSeconds(kTimerLeadSeconds));
        if (left >= TimeSpan()) timerText->text = PromoteTimeLeft(left);
        co_await Seconds{kTimerStepSeconds};
    }
}
