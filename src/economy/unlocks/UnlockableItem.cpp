/*
 * Describes the rewards that can be granted, and checks them against the store catalogue when
 * content is validated. Outfits carry no link to their employee, so `Wearer` finds it by comparing
 * product names, and `CheckContent` uses the same search to report outfits that nobody could wear.
 */
#include "economy/unlocks/UnlockableItem.h"

#include <fmt/format.h>

#include "economy/catalogue/GenericObject.h"
#include "economy/catalogue/NStoreObject.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"

namespace {

/// The description of an employee's own product, which is owned once the employee has joined.
constexpr std::string_view kEmployeeProduct = "main";

}  // namespace

void UnlockableItem::Describe(Schema<UnlockableItem>& s) {
    s.Field("name", &UnlockableItem::name).Names("product").Required();
    s.Field("sprite", &UnlockableItem::sprite);
    s.Field("type", &UnlockableItem::type);
    s.Field("store", &UnlockableItem::store).Required();
    s.Field("customScale", &UnlockableItem::customScale);
}

const ProductObject* UnlockableItem::Wearer() const {
    if (type != BfdType::Outfit || !store) return nullptr;
    for (const ProductObject* product : store->GetAllProducts()) {
        const std::string own = product->name();
        // The outfit's name must be strictly longer, which keeps the index of the underscore in
        // range. "R1_Waitress" has 11 characters, so "R1_Waitress_3" matches through the "_" at
        // index 11, while "R1_Waitress2_1" has "2" there and does not.
        if (Strings::ToLower(product->descriptionKey) == kEmployeeProduct && name.size() > own.size() &&
            name.starts_with(own) && name[own.size()] == '_')
            return product;
    }
    return nullptr;
}

void RestaurantUnlockables::Describe(Schema<RestaurantUnlockables>& s) {
    s.Field("restaurantScene", &RestaurantUnlockables::restaurantScene);
    s.Field("items", &RestaurantUnlockables::items);
}

void RestaurantUnlockables::CheckContent(ContentCheck& check) {
    // The checks are independent, so one item can be reported for several problems.
    for (const UnlockableItem& item : items) {
        if (item.type != BfdType::Furniture && item.type != BfdType::Outfit) {
            check.Problem(*this, fmt::format("\"{}\": rewards grant only furniture and outfits", item.name));
        }
        if (item.name.find(',') != std::string::npos) {
            check.Problem(*this, fmt::format("\"{}\": the lists of rewards are joined by commas", item.name));
        }
        if (item.store && !item.store->GetProductByName(item.name)) {
            check.Problem(*this, fmt::format("\"{}\" is not a product of its store", item.name));
        }
        // `Wearer` also returns null when there is no store, so the store is tested first to keep
        // that case from being reported as a missing employee.
        if (item.type == BfdType::Outfit && item.store && !item.Wearer()) {
            check.Problem(*this, fmt::format("\"{}\": no employee of its store wears it", item.name));
        }
    }
}
