#pragma once

#include "economy/unlocks/UnlockableItem.h"
#include "engine/assets/Asset.h"
#include "save/PersistentVariable.h"

class Sprite;

/// A customer who joins the restaurant's regulars once the points inside its tier reach `pointsNeededToUnlock`. Its
/// variable holds 0 while locked, 1 once unlocked and waiting to come in, and 2 once the player has met it.
struct UnlockableCustomer {
    static void Describe(Schema<UnlockableCustomer>& s);

    PersistentVariable<int> customerVariable;
    /// The narrative activity that shows the customer.
    int activityID = 0;
    int pointsNeededToUnlock = 0;
};

/// An ingredient that the restaurant's ingredient visitor may bring once the points inside its tier reach
/// `pointsNeededToUnlock`.
struct UnlockableIngredient {
    static void Describe(Schema<UnlockableIngredient>& s);

    UnlockableItem info;
    int pointsNeededToUnlock = 0;
};

/// One star's worth of progress: from t to t + 1 stars for entry t.
struct Rating {
    static void Describe(Schema<Rating>& s);

    int pointsNeeded = 0;
    std::vector<UnlockableCustomer> customersInThisTier;
    std::vector<UnlockableIngredient> ingredientsInThisTier;
};

/// The star tiers of one restaurant.
class RestaurantRating : public Asset {
public:
    static constexpr int kMaxStars = 5;

    static void Describe(Schema<RestaurantRating>& s);
    void CheckContent(ContentCheck& check) override;

    int restaurantScene = 0;
    /// The picture that the star celebration shows.
    Ref<Sprite> restaurantSprite;
    std::vector<Rating> ratings;

    /// Points that complete the tier which begins at `stars`; 0 for a tier that the table lacks.
    int PointsNeeded(int stars) const;
};

/// Rating points for a price: a point for every hundred coins, rounded half to even, and never less than one.
int RatingPointsFor(int itemCost);

/// Climbs from `stars` while `remaining` covers the next tier's need, taking each need from it. Returns the stars
/// gained; `remaining` keeps the surplus. Nothing is gained at five stars.
int StarsGainedFrom(const RestaurantRating& tiers, int stars, int& remaining);
