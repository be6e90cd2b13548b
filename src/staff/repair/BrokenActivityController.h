#pragma once

#include <array>

#include "economy/catalogue/ItemRef.h"
#include "economy/records/SavedRecords.h"
#include "economy/records/SkinData.h"
#include "engine/base/DateTime.h"
#include "services/ads/PlacementReward.h"
#include "staff/furniture/RestaurantDecorationController.h"

class Animator;
class BrokenActivityController;
class Collider;
class CurrencySprites;
class NStoreObject;
class ParticleSystem;
class Text;
class TutorialR2MainBar;

/// The video button of a running repair: a rewarded video finishes the repair at once.
class AdRepair : public Component {
public:
    static constexpr std::string_view kPlacement = "AD_QuickRepair";

    static void Describe(Schema<AdRepair>& s);

    void Setup(Ref<BrokenActivityController> repair) { activity = repair; }
    void OnClickAd();

private:
    void OnVideoEnded(const PlacementReward& reward, bool completed);

    /// The video has already finished the repair.
    bool clicked = false;
    Ref<BrokenActivityController> activity;
};

/// A broken piece of furniture, standing where the working piece will be. In decoration mode a tap pays for its repair,
/// which then counts down on the device clock, across relaunches, and at its end shows the working furniture (the
/// activities it names) and removes itself. Its saved `BrokenItem` is the truth: an empty one is still broken.
///
/// A restaurant runs at most `topRepairLimit` repairs at once, and each one started lasts longer than the one before.
/// While the restaurant's main bar is broken, only the bar's own piece takes taps.
class BrokenActivityController : public NInteractionController, public PointerDownHandler, public PointerUpHandler {
public:
    using ToggleableObject = RestaurantDecorationController::ToggleableObject;
    using StartRepair = Event<>;
    using EndRepair = Event<>;

    static constexpr int topRepairLimit = 3;
    /// Seconds that the n-th repair started in a restaurant takes, less the grace below; the last holds from then on.
    static constexpr std::array<int, 8> timers{3, 30, 60, 120, 180, 300, 600, 1200};
    /// Added to every entry of `timers`, so that the first repair lasts 5 s.
    static constexpr int kGraceSeconds = 2;
    /// Every repair takes this long while a tester's quick-repairs switch is on.
    static constexpr int kQuickRepairSeconds = 3;
    static constexpr float kLimitNoteSeconds = 3;
    static constexpr float kDescriptionSeconds = 5;
    /// After a repair ends: until the decoration button asks to be looked at, and then until the piece is gone.
    static constexpr float kAlertDelaySeconds = 2;
    static constexpr float kRemoveDelaySeconds = 8;
    /// A repair that ends while the kitchen is open waits this long after it has closed.
    static constexpr float kAfterKitchenSeconds = 2.5f;

    static void Describe(Schema<BrokenActivityController>& s);

    /// Raised when a main bar's repair is bought, and when it ends.
    static inline PerApp<StartRepair> startRepairEvent;
    static inline PerApp<EndRepair> endRepairEvent;
    /// Whether each restaurant's main bar has been repaired, by scene id - 1.
    static constexpr std::array<std::string_view, 2> mainBarRepaired{"85982840-3fe1-4ea5-ace4-f3b24ded40c1",
                                                                     "14053c60-e9b3-4d34-ad1f-c25509c6ebc8"};

    /// Pieces seen broken since the task list last reset the count; the `int` minimum when it is not defined.
    static int BrokenDecorations();
    static void SetBrokenDecorations(int count);
    /// The current restaurant's main bar.
    static bool MainBarRepaired();

    /// How long the repair lasts that is started when `started` repairs have been started before it.
    static int RepairSeconds(int started, bool quick);
    /// "mm:ss" of what remains, hours left out; never below 00:00.
    static std::string CountdownText(TimeSpan remaining);
    /// The record of a piece that has never been loaded.
    static BrokenItem FreshRecord();

    void OnCreate() override;
    void OnStart() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// The decoration view's event.
    void ToogleActivities(FurnitureType furniture, ToggleableObject tObject);

    /// `counter` is the number of repairs running, as the tap read it.
    void Purchase(int counter);
    void CantPurchase();
    /// Has the countdown end at its next tick.
    void FinishTimer();
    void FinishRepair();
    void UnlockCharacter();
    void DisableActivity(bool destroy);
    void SetActivityDataInSaveManager(BrokenActivityState newState, DateTime end);
    void VerifyBrokenData();
    /// Finds a piece whose furniture has already been furnished from the store, and takes it out.
    bool VerifyNonBrokenActivity();
    BrokenActivityState GetStateofBrokenActivity() const;
    static bool IsCheatActive();
    /// The saved counters of a restaurant's repairs, "User:FixesInProcess1" and "User:BrokenUnlocksCounter1".
    static std::vector<std::string> CounterVariables(int restaurant);

    BrokenActivityState State() const { return state; }
    DateTime WaitTime() const { return waitTime; }
    FurnitureType Type() const { return furnitureType; }

private:
    Routine Countdown();
    Routine ShowAdRoutine();
    /// The repairs running in a restaurant, and how many have been started there.
    static std::string RunningName(int restaurant);
    static std::string StartedName(int restaurant);
    std::optional<BrokenItem> ReadRecord() const;
    /// The activities that hold the working furniture, as far as the scene has made them.
    std::vector<Ref<GameObject>> RepairedObjects() const;
    /// Whichever of the furniture and this piece starts first, a repaired table offers its seats.
    void OpenSeatsOfRepairedFurniture() const;
    int Cost() const;
    bool IsGatedByMainBar() const;
    /// Restaurant 2's lesson on its bar, when this is that bar and the lesson runs.
    Ref<TutorialR2MainBar> BarLesson() const;
    void ShowMain(bool shown);
    void ShowParticles(bool shown);
    void SetPressed(bool pressed);

    bool enabledInTutorial = false;
    bool hasInitialItem = false;
    ProductRef productVariable;
    PersistentVariable<std::string> itemVariable;
    PersistentVariable<std::string> brokenVariable;
    Ref<NStoreObject> store;
    int activityIdReference = 0;
    std::vector<int> activityIdReferences;
    std::string descriptionKey;
    Ref<GameObject> main;
    Ref<ParticleSystem> particles;
    Ref<GameObject> display;
    Ref<Text> displayText;
    Ref<GameObject> ad;
    Ref<GameObject> currencySprite;
    Ref<CurrencySprites> currencySprites;
    Ref<GameObject> hammer;
    Ref<Collider> collider;
    bool donDestroyWhenFinishRepair = false;
    SkinJsonClass::EmployeesType employee = SkinJsonClass::EmployeesType::None;
    Ref<Animator> tapAnimator;
    Ref<Animator> repairDisplayAnim;
    bool isTouched = false;
    FurnitureType furnitureType = FurnitureType::Table;
    const ProductObject* product = nullptr;
    BrokenActivityState state = BrokenActivityState::Display;
    DateTime waitTime;
    int currencyType = 0;
    bool disableMainObject = false;
    bool countingDown = false;
};

/// Runs the conveyor belt's animation once the belt has been repaired.
class BeltAnimationController : public Component {
public:
    static void Describe(Schema<BeltAnimationController>& s);

    void OnStart() override;
    bool CheckIfActivityIsRepaired() const;
    void ShowBelt(bool shown);

private:
    PersistentVariable<std::string> brokenActivityVariable;
    Ref<GameObject> animatedBelt;
};
