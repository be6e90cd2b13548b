#pragma once

#include "economy/unlocks/BfdType.h"
#include "engine/assets/Asset.h"

class NStoreObject;
class Sprite;

/// Something that a reward can grant: a catalogue product, by name, with its picture.
struct UnlockableItem {
    static void Describe(Schema<UnlockableItem>& s);

    /// The name of the product that it stands for.
    std::string name;
    Ref<Sprite> sprite;
    BfdType type = BfdType::Furniture;
    /// Whose products include it.
    Ref<NStoreObject> store;
    /// Of its picture in gift lists.
    float customScale = 1;
};

/// What a restaurant, or a month, can grant.
class RestaurantUnlockables : public Asset {
public:
    static void Describe(Schema<RestaurantUnlockables>& s);
    void CheckContent(ContentCheck& check) override;

    /// The narrative scene id of the restaurant; the monthly sets leave it out.
    int restaurantScene = 0;
    std::vector<UnlockableItem> items;
};
