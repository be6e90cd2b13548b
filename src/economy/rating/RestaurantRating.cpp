/*
 * Holds a restaurant's star tiers and the arithmetic that turns prices into points and points into
 * stars. A tier's index is the number of stars held while filling it, so index 0 leads to the
 * first star. `CheckContent` reports tables that would break this arithmetic.
 */
#include "economy/rating/RestaurantRating.h"

#include <cmath>

#include "economy/catalogue/NStoreObject.h"
#include "engine/assets/ContentCheck.h"
#include "engine/render/Sprite.h"

void UnlockableCustomer::Describe(Schema<UnlockableCustomer>& s) {
    s.Field("customerVariable", &UnlockableCustomer::customerVariable).Required();
    s.Field("activityID", &UnlockableCustomer::activityID).Required();
    s.Field("pointsNeededToUnlock", &UnlockableCustomer::pointsNeededToUnlock);
}

void UnlockableIngredient::Describe(Schema<UnlockableIngredient>& s) {
    s.Field("info", &UnlockableIngredient::info).Required();
    s.Field("pointsNeededToUnlock", &UnlockableIngredient::pointsNeededToUnlock);
}

void Rating::Describe(Schema<Rating>& s) {
    s.Field("pointsNeeded", &Rating::pointsNeeded).Required();
    s.Field("customersInThisTier", &Rating::customersInThisTier);
    s.Field("ingredientsInThisTier", &Rating::ingredientsInThisTier);
}

void RestaurantRating::Describe(Schema<RestaurantRating>& s) {
    s.Field("restaurantScene", &RestaurantRating::restaurantScene).Required();
    s.Field("restaurantSprite", &RestaurantRating::restaurantSprite);
    s.Field("ratings", &RestaurantRating::ratings).Required();
}

void RestaurantRating::CheckContent(ContentCheck& check) {
    // `PointsNeeded` gives 0 for an absent tier, and `StarsGainedFrom` would count that as a star
    // earned for nothing.
    if (std::ssize(ratings) != kMaxStars)
        check.Problem(*this, fmt::format("has {} tiers, not {}", ratings.size(), kMaxStars));
    for (const Rating& tier : ratings) {
        if (tier.pointsNeeded <= 0) check.Problem(*this, "a tier needs no points, so its star would come for nothing");
        for (const UnlockableIngredient& ingredient : tier.ingredientsInThisTier) {
            const UnlockableItem& item = ingredient.info;
            if (item.type != BfdType::Ingredient)
                check.Problem(*this,
                              fmt::format("\"{}\" is listed with the ingredients but is no ingredient", item.name));
            if (item.store && !item.store->GetProductByName(item.name))
                check.Problem(*this, fmt::format("\"{}\" is not a product of its store", item.name));
            // Points reaching the tier's need are turned into a star, so in a tier of 100 a
            // threshold of 100 is never met by points inside it.
            if (ingredient.pointsNeededToUnlock >= tier.pointsNeeded)
                check.Problem(*this, fmt::format("\"{}\" needs more points than its tier holds", item.name));
        }
    }
}

int RestaurantRating::PointsNeeded(int stars) const {
    return stars >= 0 && stars < std::ssize(ratings) ? ratings[static_cast<std::size_t>(stars)].pointsNeeded : 0;
}

// Rounds to the nearest hundred, with a minimum of 1 even for a cost of 0. In the default rounding
// mode halves go to the even number, so 250 gives 2 and 350 gives 4.
int RatingPointsFor(int itemCost) {
    const float points = std::nearbyint(static_cast<float>(itemCost) / 100.0f);
    return points <= 1 ? 1 : static_cast<int>(points);
}

// With needs of 100, 150 and 200, starting from no stars, 270 points pay for two tiers and leave
// 20. Meeting a need exactly is enough. After the last tier, the rest stays in `remaining`.
int StarsGainedFrom(const RestaurantRating& tiers, int stars, int& remaining) {
    int gained = 0;
    for (int tier = stars; tier < RestaurantRating::kMaxStars; ++tier) {
        const int need = tiers.PointsNeeded(tier);
        if (remaining < need) break;
        remaining -= need;
        ++gained;
    }
    return gained;
}
