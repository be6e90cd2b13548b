#include "economy/unlocks/UnlockableItem.h"

#include <fmt/format.h>

#include "economy/catalogue/NStoreObject.h"
#include "engine/assets/ContentCheck.h"
#include "engine/render/Sprite.h"

void UnlockableItem::Describe(Schema<UnlockableItem>& s) {
    s.Field("name", &UnlockableItem::name).Names("product").Required();
    s.Field("sprite", &UnlockableItem::sprite);
    s.Field("type", &UnlockableItem::type);
    s.Field("store", &UnlockableItem::store).Required();
    s.Field("customScale", &UnlockableItem::customScale);
}

void RestaurantUnlockables::Describe(Schema<RestaurantUnlockables>& s) {
    s.Field("restaurantScene", &RestaurantUnlockables::restaurantScene);
    s.Field("items", &RestaurantUnlockables::items);
}

void RestaurantUnlockables::CheckContent(ContentCheck& check) {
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
    }
}
