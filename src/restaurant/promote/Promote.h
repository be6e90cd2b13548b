#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "save/PersistentVariable.h"

class Animator;
class Button;
class CustomerQueueManager;
class Image;
class PromoteReminder;
class Text;

/// The HUD's promote button, which calls extra customers between waves. Taps fill its bar, and a full bar brings one
/// customer. Each one brought costs a tap more than the last, up to `tapLimit`; after `maxClientsToBring` a tap starts
/// a cooldown as long as the restaurant's wave refill time. The counters and the cooldown's end are saved, so the
/// cooldown runs on while the game is closed; the bar's progress is not.
class Promote : public Component {
public:
    static constexpr int kStartingTapsToPromote = 3;
    static constexpr float kMaxClientsNoteSeconds = 3;
    static constexpr float kTimerStepSeconds = 1;

    static void Describe(Schema<Promote>& s);
    /// The HUD's promote button, shown or hidden. Empty in a scene without one.
    static Ref<Promote> Current();

    void OnCreate() override;
    void OnStart() override;
    void OnShown() override;
    void CheckContent(ContentCheck& check) override;

    int MaxClientsToBring() const { return maxClientsToBring; }
    Ref<PromoteReminder> Reminder() const { return reminder; }
    int TapsToPromote() const { return tapsToPromote.Value(); }
    int CustomersCalled() const { return customersCalled.Value(); }
    /// A cooldown runs; the money on the tables then leaves the reminder alone.
    bool PromoteTimerSet() const { return promoteTimerSet.Value(); }
    DateTime ResetDate() const { return resetDate.Value(); }

    /// The button's tap.
    void PromotePressed();
    /// Brings one customer, unless the line is full or the cap is reached. The manager on the staff calls it too.
    void SpawnCustomerAtRandom();
    /// After the tutorial: resets the caps once a cooldown has passed, or shows the cooldown that still runs.
    void SetPromote();
    void SetNewPromoteTime();
    bool PromoteCooldownHasPassed() const;
    void ResetPromoteCaps();
    void FillBar();
    /// "Tap", "Success" or "Fail": the sound and the animator's trigger.
    void SetPromoteFX(std::string_view option);

private:
    bool LineIsFull() const;
    bool CapReached() const { return CustomersCalled() >= maxClientsToBring; }
    void StartCooldown();
    void StartTimerDisplay();
    Routine ShowCooldown();

    Ref<Image> fill;
    Ref<GameObject> tvButton;
    int tapLimit = 6;
    int maxClientsToBring = 5;
    Ref<GameObject> timer;
    Ref<Text> timerText;
    std::string maxClientsKey;
    PersistentVariable<int> tapsToPromote;
    PersistentVariable<int> customersCalled;
    PersistentVariable<bool> promoteTimerSet;
    PersistentVariable<DateTime> resetDate;

    int currentTaps = 0;
    float fillPercentage = 1.0f / kStartingTapsToPromote;
    Ref<Animator> anim;
    Ref<Button> button;
    Ref<PromoteReminder> reminder;
    Ref<CustomerQueueManager> queueManager;
    RoutineHandle cooldownDisplay;
};

/// The cooldown's time left as the button shows it: minutes, counting whole hours in but not days, then two-digit
/// seconds, as in "9:05".
std::string PromoteTimeLeft(TimeSpan left);
