#pragma once

#include "engine/scene/Component.h"
#include "save/PersistentVariable.h"

class RatingUI;
class RestaurantRating;
struct UnlockableCustomer;
struct UnlockableIngredient;

/// The star rating of each restaurant, reached as `KNGameManager::Rating()`. Buying furniture, decorations and outfits
/// earns points inside the current star tier; a tier's need completed gives a star, and points that cover further
/// tiers give those at once. Each tier also lists customers who join the regulars at a point threshold inside it, and
/// ingredients that the unlock services may then grant.
///
/// The stars and points of restaurant N are "Ratings:RN_Rating" and "Ratings:RN_CurrentPoints". The tiers come from
/// the `RestaurantRating` of the loaded scene, found again after each restaurant change.
class RatingManager : public Component {
public:
    static constexpr std::string_view kCollection = "Ratings";

    static void Describe(Schema<RatingManager>& s);

    void OnCreate() override;
    void OnStart() override;

    /// The current restaurant's stars, 0 to 5.
    int Rating() const;
    void SetRating(int stars);
    /// The points inside the current tier.
    int CurrentPoints() const;
    void SetCurrentPoints(int points);
    bool CanUnlockIngredient() const { return canUnlockIngredient.Value(); }
    void SetCanUnlockIngredient(bool value) { canUnlockIngredient.SetValue(value); }
    /// Points earned past the fifth star, which the next restaurant receives.
    int RemainingPoints() const { return remainingPointsVar.Value(); }
    /// Empty until the loaded restaurant's tiers are found, and for a scene that has none.
    Ref<RestaurantRating> CurrentRatingData() const { return currentRatingData; }
    Ref<RatingUI> MainRatingUI() const { return mainRatingUI; }

    /// "R" + index + "_Rating"; index 0 means the current restaurant.
    static std::string GetRatingVariable(int index);
    static std::string GetPointsVariable(int index);
    static int GetPointsToAdd(int itemCost);

    /// After a purchase: adds the price's points, and `ratingUI` shows them. Nothing at five stars, where a surplus is
    /// dropped.
    void AddToCurrentRatingPoints(Ref<RatingUI> ratingUI, int itemCost);
    /// Points that do not come from a purchase. The HUD's counter shows them, and a surplus at five stars is carried
    /// to the next restaurant.
    void AddPointsFromDecoPack(int itemCost);
    /// The stars that `remainingPoints` buys from `currentR` on; it keeps what is left over.
    int UpgradeRating(int currentR, int& remainingPoints) const;
    void UpgradeCurrentRating(Ref<RatingUI> ratingUI, int stars);

    /// Lists the ingredients that the stars and points have opened and the player does not have yet, and raises the
    /// can-unlock flag when one of them belongs to `tier`. The flag is never lowered here.
    void SetIngredientAppearance(int tier);
    /// Hands the unlock services the ingredients of the tiers reached that are not owned yet.
    void FillIngredientsList();
    /// Unlocks the tier's customers whose threshold the points have reached, and brings them into the restaurant.
    void UnlockCustomersInTier(int tier);
    /// Re-locks those unlocked beyond what the saved stars and points allow, and takes them out of the restaurant.
    void ResetCustomersThatShouldBeLocked();
    /// Queues the unlocked customers not met yet, for the waves to bring one at a time.
    void SortCustomersAppearanceByRating(bool checkAllRatings);
    void SortCustomersAfterSceneLoad() { SortCustomersAppearanceByRating(true); }
    void CheckRemainingPoints();
    Ref<RestaurantRating> GetCurrentRatingData();
    void ResetOnNewRestaurant();
    void SetOnLoadRestaurant();
    void ToggleAlerts();
    void CheckAlertsArrows();
    /// Logs the activities listed more than once in the tiers reached.
    void FindDuplicateCustomersInUnlockables() const;

    /// The loaded restaurant's tiers are set up, and its counters may show them.
    Event<> OnRatingSet;

private:
    /// Steps shared by both ways of earning points. Returns the points shown before.
    int AddPoints(Ref<RatingUI> ratingUI, int itemCost);
    void ShowPointsOn(const Ref<RatingUI>& ratingUI, int shownBefore) const;
    void LogSurplus(int remaining) const;
    /// The customers of the tier, none for a tier beyond the table.
    const std::vector<UnlockableCustomer>& CustomersOf(int tier) const;
    const std::vector<UnlockableIngredient>& IngredientsOf(int tier) const;
    /// Not owned, and opened by the stars and points: a lower tier, or the current one past its threshold.
    bool IngredientIsOpen(const UnlockableIngredient& ingredient, int tier) const;
    void Relock(const UnlockableCustomer& customer) const;

    std::vector<Ref<RestaurantRating>> ratingObjects;
    PersistentVariable<bool> canUnlockIngredient;
    PersistentVariable<int> remainingPointsVar;
    Ref<RatingUI> mainRatingUI;
    Ref<RestaurantRating> currentRatingData;
    bool ingredientsAdded = false;
};
