/*
 * Keeps the places of one restaurant and runs the kitchen's opening and closing for it. Creation
 * copies the employees' places and starts listening for the way to the kitchen; the start passes
 * on the scrap points, collects the flowcharts and then announces the restaurant. `EnableKitchen`
 * builds the kitchen and waits for its orders to be done, upon which `ExitKitchen` starts the
 * closing clip. The content check holds the authored lists to the sizes that this work needs.
 */
#include "restaurant/RestaurantManager.h"

#include "core/hub/Singleton.h"
#include "engine/App.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Random.h"
#include "kitchen/serving/OrdersInKitchen.h"
#include "narrative/flowcharts/MarrowFlowchart.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/ordering/IdleManager.h"
#include "restaurant/tables/ScrapsManager.h"

namespace {

/// With fewer, the scraps' warning could never show, or an employee would find no place.
constexpr std::size_t kFewestScrapPoints = 8;
constexpr std::size_t kFewestStaffPoints = 5;
/// The kitchen's trigger that plays its way out, whose clip ends by destroying it.
constexpr std::string_view kKitchenExit = "Exit";

}  // namespace

void RestaurantManager::Describe(Schema<RestaurantManager>& s) {
    s.Extends<NSceneObject>();
    s.Field("spawns", &RestaurantManager::spawns).Required();
    s.Field("entryPoint", &RestaurantManager::entryPoint).Required();
    s.Field("waitPoint", &RestaurantManager::waitPoint).Required();
    s.Field("scrapPoints", &RestaurantManager::scrapPoints);
    s.Field("employeesPoints", &RestaurantManager::employeesPoints);
    s.Field("employeesRestPoints", &RestaurantManager::employeesRestPoints);
    s.Field("employeesSitPoints", &RestaurantManager::employeesSitPoints);
    s.Field("handleA1", &RestaurantManager::handleA1);
    s.Field("handleA2", &RestaurantManager::handleA2);
    s.Field("pointA", &RestaurantManager::pointA);
    s.Field("handleB1", &RestaurantManager::handleB1);
    s.Field("handleB2", &RestaurantManager::handleB2);
    s.Field("pointB", &RestaurantManager::pointB);
    s.Field("kitchenPath", &RestaurantManager::kitchenPath).Names("asset");
}

Ref<RestaurantManager> RestaurantManager::Current() {
    return FindCached<RestaurantManager>();
}

void RestaurantManager::OnCreate() {
    NSceneObject::OnCreate();
    // A working copy: `SetEmployeeAtRndPos` uses it up, while `employeesPoints` stays whole.
    availableEmployeePos = employeesPoints;
    if (const auto game = KNGameManager::Instance()) {
        ListenWhileShown(game->OnGoToKitchen, &RestaurantManager::EnableKitchen);
    }
}

// The event comes last, so that its listeners find the scrap spots set and the flowcharts
// collected. The flowcharts are looked up just this once; one that is created later is not seen by
// `IsAnyRestaurantFlowchartActive`.
void RestaurantManager::OnStart() {
    NSceneObject::OnStart();
    SetScrapPoints();
    restaurantFlowcharts = FindObjectsOfType<MarrowFlowchart>();
    OnRestaurantReady->Raise();
}

void RestaurantManager::OnHidden() {
    OnRestaurantExit->Raise();
}

Ref<GameObject> RestaurantManager::GetRandomSpawn() const {
    return Chance().Pick(spawns);
}

// Each call takes one place out of `availableEmployeePos`. With five places the first five
// employees are spread over them; a sixth stays where it is, and its own position is returned with
// a fault in the log.
Vec2 RestaurantManager::SetEmployeeAtRndPos(Ref<GameObject> employee) {
    if (availableEmployeePos.empty()) {
        Log::Fault("there is no place left for {}", employee->Name());
        return employee->Position();
    }
    const Ref<GameObject> place = Chance().Pick(availableEmployeePos);
    // This removes every entry equal to the place, so one that is listed twice is still given out
    // once.
    std::erase(availableEmployeePos, place);
    employee->SetPosition(place->Position());
    return place->Position();
}

bool RestaurantManager::IsAnyRestaurantFlowchartActive() const {
    // A flowchart that has gone since the restaurant started tells nothing of the others, which may still run.
    for (const Ref<MarrowFlowchart>& flowchart : restaurantFlowcharts) {
        if (!flowchart || !flowchart->HasExecutingBlocks()) continue;
        Log::Info("Flowchart: {}is running", flowchart->Owner().Name());
        return true;
    }
    return false;
}

void RestaurantManager::SetScrapPoints() {
    KNGameManager::IdleManager()->Scraps()->SetSpots(scrapPoints);
}

void RestaurantManager::EnableKitchen() {
    const Ref<KNGameManager> game = KNGameManager::Instance();
    const Ref<GameObject> original = Assets().Load<GameObject>(kitchenPath);
    if (!original) {
        Log::Fault("there is no kitchen at \"{}\"", kitchenPath);
        // Once the other listeners have heard of the opening; the player would be left with no way back.
        CallAfter(0, {game, &KNGameManager::BackToRestaurantAfterFocus});
        return;
    }
    kitchen = Instantiate(original);
    kitchenAnim = kitchen->GetComponent<Animator>();
    // The game manager needs the reference for `BackToRestaurantAfterFocus`, which destroys the
    // kitchen without its exit clip.
    game->GetCurrentKitchen(kitchen);
    // A kitchen that a new wave closed never raised it.
    OrdersInKitchen::OnOrdersDone->RemoveAll(this);
    // With an older subscription still in place, `ExitKitchen` would run more than once for a
    // single event.
    OrdersInKitchen::OnOrdersDone->Add(this, &RestaurantManager::ExitKitchen);
    Log::Info("Kitchen: {}", kitchenPath);
}

// Starts the way out and returns at once; the kitchen exists until its clip has ended. The
// listener goes with it, so a further event does not set the trigger again.
void RestaurantManager::ExitKitchen() {
    if (kitchenAnim) kitchenAnim->SetTrigger(kKitchenExit);
    OrdersInKitchen::OnOrdersDone->RemoveAll(this);
}

void RestaurantManager::CheckContent(ContentCheck& check) {
    if (spawns.empty()) check.Problem(*this, "a restaurant needs a spawn point");
    if (scrapPoints.size() < kFewestScrapPoints) {
        check.Problem(*this, fmt::format("a restaurant needs {} scrap points or more", kFewestScrapPoints));
    }
    // The shortest of the three lists decides: sizes of 7, 5 and 4 give 4, which is below 5 and is
    // reported.
    if (std::min({employeesPoints.size(), employeesRestPoints.size(), employeesSitPoints.size()}) <
        kFewestStaffPoints) {
        check.Problem(*this, fmt::format("the staff need {} places each to stand, rest and sit", kFewestStaffPoints));
    }
    // `ExitKitchen` sets this trigger by name, so the kitchen's animator has to know it, or the
    // exit clip would not play.
    if (const Ref<Animator> kitchenAnimator = Assets().Load<Animator>(kitchenPath))
        kitchenAnimator->ExpectParameters(check, {kKitchenExit});
}
