/*
 * Turns spending into points, points into stars, and stars into customers and ingredients for the
 * loaded restaurant. Both ways of earning go through `AddPoints`, which either opens what the new
 * total reaches or hands a completed tier to `UpgradeCurrentRating`. Stars and points are saved
 * under keys made from the scene id, so a change of scene changes what the getters read. The
 * cached tier table has to follow: when a scene is ready it is cleared and found again, then
 * ingredients are listed, customers relocked and queued, and carried points paid in.
 */
#include "economy/rating/RatingManager.h"

#include "core/hub/SceneManagers.h"
#include "core/tutorial/StarLesson.h"
#include "economy/celebrations/Celebrations.h"
#include "economy/rating/RatingUI.h"
#include "economy/rating/RestaurantRating.h"
#include "economy/unlocks/MiscUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "narrative/activities/NActivityController.h"
#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneManager.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/CustomerManager.h"
#include "save/SaveManager.h"
#include "staff/repair/SideRoomController.h"
#include "ui/audio/Sounds.h"
#include "ui/hud/HudFace.h"

namespace {

using AlertType = HudAlert;

constexpr std::string_view kRatings = RatingManager::kCollection;
// The values of a customer's variable. Opening moves it from locked to unlocked, and a met
// customer is no longer queued. Relocking sends either of the later two back to locked.
constexpr int kLocked = 0;
constexpr int kUnlocked = 1;
constexpr int kMet = 2;
constexpr float kFillSeconds = 0.15f;

int CurrentRestaurant() {
    return NSceneManager::LastLoadedSceneId();
}

/// The HUD, while it has its badges.
HudFace* HudAlerts() {
    HudFace* hud = HudFace::Current();
    return hud && hud->HasAlerts() ? hud : nullptr;
}

Ref<MiscUnlocks> Miscellaneous() {
    const Ref<UnlocksManager> unlocks = SceneManagers::Get<UnlocksManager>();
    return unlocks ? unlocks->Miscellaneous() : nullptr;
}

}  // namespace

void RatingManager::Describe(Schema<RatingManager>& s) {
    s.Field("ratingObjects", &RatingManager::ratingObjects).Required();
    s.Field("canUnlockIngredient", &RatingManager::canUnlockIngredient).Required();
    s.Field("remainingPointsVar", &RatingManager::remainingPointsVar).Required();
    // The one field not marked as required, so the methods that draw on a counter test it for
    // null.
    s.Field("mainRatingUI", &RatingManager::mainRatingUI);
}

// The reset is registered ahead of the setup, which keeps any tier table it finds. The other way
// round, the setup would work with the previous restaurant's tiers.
void RatingManager::OnCreate() {
    ListenWhileAlive(*NSceneManager::OnSceneIsReady, &RatingManager::ResetOnNewRestaurant);
    ListenWhileAlive(*NSceneManager::OnSceneIsReady, &RatingManager::SetOnLoadRestaurant);
}

// Runs the setup without waiting for the event. If no reset comes between, a second run finds the
// tiers and the ingredient list in place and skips both steps.
void RatingManager::OnStart() {
    SetOnLoadRestaurant();
}

// An index of 3 gives "R3_Rating"; with 0, the id of the last loaded scene takes its place.
std::string RatingManager::GetRatingVariable(int index) {
    return fmt::format("R{}_Rating", index == 0 ? CurrentRestaurant() : index);
}

std::string RatingManager::GetPointsVariable(int index) {
    return fmt::format("R{}_CurrentPoints", index == 0 ? CurrentRestaurant() : index);
}

int RatingManager::Rating() const {
    return SaveManager::GetPersistentVariable(kRatings, GetRatingVariable(0), 0);
}

void RatingManager::SetRating(int stars) {
    SaveManager::SetPersistentVariable(kRatings, GetRatingVariable(0),
                                       std::clamp(stars, 0, RestaurantRating::kMaxStars));
}

int RatingManager::CurrentPoints() const {
    return SaveManager::GetPersistentVariable(kRatings, GetPointsVariable(0), 0);
}

void RatingManager::SetCurrentPoints(int points) {
    SaveManager::SetPersistentVariable(kRatings, GetPointsVariable(0), points);
}

int RatingManager::GetPointsToAdd(int itemCost) {
    return RatingPointsFor(itemCost);
}

// Null when no table names the loaded scene. The miss is not remembered, so the next caller that
// finds the field empty searches and logs again.
Ref<RestaurantRating> RatingManager::GetCurrentRatingData() {
    const int scene = CurrentRestaurant();
    const auto found =
        std::ranges::find_if(ratingObjects, [&](const auto& data) { return data->restaurantScene == scene; });
    currentRatingData = found == ratingObjects.end() ? nullptr : *found;
    if (!currentRatingData) Log::Fault("{}: restaurant {} has no star tiers", Owner().Name(), scene);
    return currentRatingData;
}

const std::vector<UnlockableCustomer>& RatingManager::CustomersOf(int tier) const {
    // Being static, the empty list outlives the call and can be returned by reference.
    static const std::vector<UnlockableCustomer> none;
    if (!currentRatingData || tier < 0 || tier >= std::ssize(currentRatingData->ratings)) return none;
    return currentRatingData->ratings[static_cast<std::size_t>(tier)].customersInThisTier;
}

const std::vector<UnlockableIngredient>& RatingManager::IngredientsOf(int tier) const {
    static const std::vector<UnlockableIngredient> none;
    if (!currentRatingData || tier < 0 || tier >= std::ssize(currentRatingData->ratings)) return none;
    return currentRatingData->ratings[static_cast<std::size_t>(tier)].ingredientsInThisTier;
}

// With two stars and 40 points, tiers 0 and 1 are open whatever their thresholds, tier 2 is open
// for thresholds up to 40, and tier 3 is closed. An item without a store cannot be checked for
// ownership and counts as not open.
bool RatingManager::IngredientIsOpen(const UnlockableIngredient& ingredient, int tier) const {
    const Ref<MiscUnlocks> unlocks = Miscellaneous();
    const UnlockableItem& item = ingredient.info;
    if (!unlocks || !item.store || unlocks->GetItemVariableValue(*item.store, item.name) > 0) return false;
    const int rating = Rating();
    return tier < rating || (tier == rating && CurrentPoints() >= ingredient.pointsNeededToUnlock);
}

void RatingManager::FillIngredientsList() {
    ingredientsAdded = true;
    const Ref<MiscUnlocks> unlocks = Miscellaneous();
    if (!unlocks) return Log::Fault("{}: there are no unlock services to take the ingredients", Owner().Name());
    // At five stars the rating is one past the last tier index, so the range is capped.
    const int lastTier = std::min(Rating(), RestaurantRating::kMaxStars - 1);
    // The list is rebuilt whole, so that ingredients the player has come to own drop out of it.
    unlocks->ClearIngredientsList();
    std::vector<UnlockableItem> open;
    for (int tier = 0; tier <= lastTier; ++tier) {
        for (const UnlockableIngredient& ingredient : IngredientsOf(tier)) {
            if (IngredientIsOpen(ingredient, tier)) open.push_back(ingredient.info);
        }
    }
    unlocks->AddUnlockablesToList(open, false);
}

void RatingManager::SetIngredientAppearance(int tier) {
    FillIngredientsList();
    const auto& ingredients = IngredientsOf(tier);
    if (std::ranges::any_of(ingredients, [&](const auto& ingredient) { return IngredientIsOpen(ingredient, tier); }))
        SetCanUnlockIngredient(true);
}

void RatingManager::AddToCurrentRatingPoints(Ref<RatingUI> ratingUI, int itemCost) {
    if (Rating() >= RestaurantRating::kMaxStars) return;
    if (!currentRatingData && !GetCurrentRatingData()) return;
    const int shownBefore = AddPoints(ratingUI, itemCost);
    // `UpdateStars` has already filled the bar and hidden the text for the fifth star, so there is
    // no count left to animate.
    if (Rating() >= RestaurantRating::kMaxStars) return LogSurplus(CurrentPoints());
    ShowPointsOn(ratingUI, shownBefore);
}

// A surplus is carried in two cases. With five stars already, all the points of `itemCost` are
// carried; when this call earns the fifth star, only what `AddPoints` left over is.
void RatingManager::AddPointsFromDecoPack(int itemCost) {
    if (Rating() >= RestaurantRating::kMaxStars) {
        LogSurplus(itemCost);
        remainingPointsVar.SetValue(RemainingPoints() + GetPointsToAdd(itemCost));
        return;
    }
    if (!currentRatingData && !GetCurrentRatingData()) return;
    const int shownBefore = AddPoints(mainRatingUI, itemCost);
    if (Rating() >= RestaurantRating::kMaxStars) {
        LogSurplus(CurrentPoints());
        remainingPointsVar.SetValue(RemainingPoints() + CurrentPoints());
        return;
    }
    ShowPointsOn(mainRatingUI, shownBefore);
}

// Callers make sure that the tiers are found and that a star is still to be earned. With 90 points
// in a tier that needs 100, a cost of 2500 adds 25. The total of 115 gives one star and leaves 15,
// provided that the next tier needs more than that.
int RatingManager::AddPoints(Ref<RatingUI> ratingUI, int itemCost) {
    const int shownBefore = CurrentPoints();
    SetCurrentPoints(shownBefore + GetPointsToAdd(itemCost));
    if (CurrentPoints() < currentRatingData->PointsNeeded(Rating())) {
        Sounds::Play(Sounds::kStarSplashA);
        SetIngredientAppearance(Rating());
        UnlockCustomersInTier(Rating());
        return shownBefore;
    }
    int remaining = CurrentPoints();
    const int stars = UpgradeRating(Rating(), remaining);
    UpgradeCurrentRating(ratingUI, stars);
    // Written after the upgrade, whose unlocks go by an empty tier.
    SetCurrentPoints(remaining);
    return shownBefore;
}

void RatingManager::ShowPointsOn(const Ref<RatingUI>& ratingUI, int shownBefore) const {
    if (!ratingUI) return;
    ratingUI->StartUpdateRatingPoints(shownBefore, CurrentPoints());
    // An empty bar is set at once rather than animated, and the reset also stops a fill that is
    // still running.
    if (CurrentPoints() == 0) return ratingUI->ResetProgressBar();
    const int need = currentRatingData->PointsNeeded(Rating());
    // 30 points of 120 fill a quarter of the bar. A need of 0 counts as full, which avoids
    // dividing by it.
    ratingUI->StartFillBar(need > 0 ? static_cast<float>(CurrentPoints()) / static_cast<float>(need) : 1, kFillSeconds);
}

void RatingManager::LogSurplus(int remaining) const {
    Log::Info("Should give remaining points to R2");
    Log::Info("Remaining points {}", remaining);
}

int RatingManager::UpgradeRating(int currentR, int& remainingPoints) const {
    return currentRatingData ? StarsGainedFrom(*currentRatingData, currentR, remainingPoints) : 0;
}

// The new rating is saved before the badges, stars and lesson that read it are updated. Several
// stars gained at once bring a single celebration, and only the tier finally reached is opened
// here.
void RatingManager::UpgradeCurrentRating(Ref<RatingUI> ratingUI, int stars) {
    if (Rating() >= RestaurantRating::kMaxStars) return;
    // The old total belongs to the completed tier. Left in place, it would be measured against the
    // thresholds of the next one.
    SetCurrentPoints(0);
    SetRating(Rating() + stars);
    if (const Ref<Celebrations> celebrations = SceneManagers::Get<Celebrations>()) celebrations->CelebrateStar();
    ToggleAlerts();
    if (ratingUI) ratingUI->UpdateStars();
    if (const Ref<StarLesson> starLesson = SceneManagers::Get<StarLesson>()) starLesson->SetTutorialAsActive(Rating());
    if (Rating() >= RestaurantRating::kMaxStars) return;
    SetIngredientAppearance(Rating());
    UnlockCustomersInTier(Rating());
    if (HudFace* alerts = HudAlerts()) alerts->StartAlertsRoutine();
}

void RatingManager::UnlockCustomersInTier(int tier) {
    const bool allOpen = Rating() >= RestaurantRating::kMaxStars;
    ActivityIds unlocked;
    for (const UnlockableCustomer& customer : CustomersOf(tier)) {
        // Passing over customers already open keeps their activities from being loaded a second
        // time.
        if (customer.customerVariable.Value() != kLocked) continue;
        if (!allOpen && CurrentPoints() < customer.pointsNeededToUnlock) continue;
        customer.customerVariable.SetValue(kUnlocked);
        unlocked.push_back(customer.activityID);
    }
    const Ref<NSceneController> scene = NSceneManager::CurrentScene();
    // Loaded before the sorting below, which looks up the activities' controllers by id.
    if (scene && !unlocked.empty()) scene->LoadAcitivitiesWithoutTransition(unlocked);
    SortCustomersAppearanceByRating(false);
}

// The queue is rebuilt from empty. With `checkAllRatings` it covers tier 0 up to the current one;
// without it, the current tier alone, which at five stars means none.
void RatingManager::SortCustomersAppearanceByRating(bool checkAllRatings) {
    const Ref<CustomerManager> customers = SceneManagers::Get<CustomerManager>();
    const Ref<NSceneController> scene = NSceneManager::CurrentScene();
    if (!customers || !scene) return;
    customers->customersSetToAppear.clear();
    const int rating = Rating();
    const int lastTier = std::min(rating, RestaurantRating::kMaxStars - 1);
    for (int tier = checkAllRatings ? 0 : rating; tier <= lastTier; ++tier) {
        for (const UnlockableCustomer& customer : CustomersOf(tier)) {
            const int state = customer.customerVariable.Value();
            if (state == kMet) continue;
            // Only the current tier is held to its thresholds. A customer still locked in a
            // completed tier is therefore opened here, whatever points it asked for.
            if (tier == rating && CurrentPoints() < customer.pointsNeededToUnlock) continue;
            if (state == kLocked) {
                customer.customerVariable.SetValue(kUnlocked);
                scene->LoadAcitivitiesWithoutTransition({customer.activityID});
            }
            const Ref<NActivityController> activity = scene->GetGeneratedActivityControllerById(customer.activityID);
            // A room that a story has taken over holds none of its customers, and has none to send in.
            if (!activity) continue;
            const Ref<CustomerController> newcomer = activity->GetComponent<CustomerController>();
            if (!newcomer) {
                Log::Fault("{}: activity {} shows no customer", Owner().Name(), customer.activityID);
                continue;
            }
            customers->customersSetToAppear.push_back(newcomer);
            newcomer->Owner().SetActive(false);
        }
    }
}

// With two stars and 40 points, a tier 2 customer with a threshold of 30 stays open and one with
// 50 is locked again, as are the open customers of tiers 3 and 4. Met customers are treated the
// same way. At five stars there is no tier left to visit.
void RatingManager::ResetCustomersThatShouldBeLocked() {
    const int rating = Rating();
    for (int tier = rating; tier < RestaurantRating::kMaxStars; ++tier) {
        for (const UnlockableCustomer& customer : CustomersOf(tier)) {
            if (customer.customerVariable.Value() <= kLocked) continue;
            if (tier == rating && CurrentPoints() >= customer.pointsNeededToUnlock) continue;
            Relock(customer);
        }
    }
}

// The variable is written even when there is no scene or activity to clear, because the saved
// state has to change either way.
void RatingManager::Relock(const UnlockableCustomer& customer) const {
    if (const Ref<NSceneController> scene = NSceneManager::CurrentScene()) {
        if (const Ref<NActivityController> activity = scene->GetGeneratedActivityControllerById(customer.activityID))
            Destroy(&activity->Owner());
    }
    customer.customerVariable.SetValue(kLocked);
}

void RatingManager::ResetOnNewRestaurant() {
    currentRatingData = nullptr;
    ingredientsAdded = false;
}

void RatingManager::SetOnLoadRestaurant() {
    CheckAlertsArrows();
    // Without tiers the setup ends here, and carried points stay saved for a restaurant that has
    // them.
    if (!currentRatingData && !GetCurrentRatingData()) return;
    if (!ingredientsAdded) FillIngredientsList();
    ResetCustomersThatShouldBeLocked();
    SortCustomersAppearanceByRating(true);
    // Raised once the tiers are found, because counters read them in reply. Carried points follow,
    // so their animation starts on a counter that is already drawn.
    OnRatingSet.Raise();
    CheckRemainingPoints();
}

void RatingManager::CheckRemainingPoints() {
    const int carried = RemainingPoints();
    if (carried <= 0 || Rating() >= RestaurantRating::kMaxStars) return;
    // Emptied before the points are paid in. If they earn the fifth star, `AddPointsFromDecoPack`
    // stores a new surplus here, which clearing afterwards would lose.
    remainingPointsVar.SetValue(0);
    // Offsets the division by 100 in `RatingPointsFor`: 7 carried points go in as a cost of 700
    // and come out as 7.
    AddPointsFromDecoPack(carried * 100);
}

void RatingManager::ToggleAlerts() {
    HudFace* alerts = HudAlerts();
    if (alerts && Rating() >= RestaurantRating::kMaxStars) alerts->ToggleAlert(AlertType::Map, true);
    CheckAlertsArrows();
}

void RatingManager::CheckAlertsArrows() {
    HudFace* alerts = HudAlerts();
    if (!alerts) return;
    // Both badges are lowered first, so that one whose room has since been unlocked goes out.
    alerts->ToggleAlert(AlertType::LeftArrow, false);
    alerts->ToggleAlert(AlertType::RightArrow, false);
    const Ref<SideRoomController> rooms = SceneManagers::Get<SideRoomController>();
    if (!rooms) return;
    // A badge invites the player into a room once the stars allow it: the right one from the first star, the left
    // one from the second.
    using Side = SideRoomController::CameraPoints;
    const int restaurant = NSceneManager::LastLoadedSceneId();
    const int stars = Rating();
    if (stars >= 1 && rooms->IsLocked(restaurant, Side::Right)) alerts->ToggleAlert(AlertType::RightArrow, true);
    if (stars >= 2 && rooms->IsLocked(restaurant, Side::Left)) alerts->ToggleAlert(AlertType::LeftArrow, true);
}

void RatingManager::FindDuplicateCustomersInUnlockables() const {
    std::vector<int> seen;
    std::vector<std::string> duplicates;
    const int lastTier = std::min(Rating(), RestaurantRating::kMaxStars - 1);
    for (int tier = 0; tier <= lastTier; ++tier) {
        for (const UnlockableCustomer& customer : CustomersOf(tier)) {
            // Counted before the id is added, so the result is 1 only at the second sighting. The
            // ids 4, 7, 4, 4 report 4 once.
            if (std::ranges::count(seen, customer.activityID) == 1)
                duplicates.push_back(std::to_string(customer.activityID));
            seen.push_back(customer.activityID);
        }
    }
    Log::Info("Duplicates: {}", fmt::join(duplicates, ","));
}
