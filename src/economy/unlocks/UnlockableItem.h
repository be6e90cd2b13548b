#pragma once

#include "economy/unlocks/BfdType.h"
#include "engine/assets/Asset.h"

class NStoreObject;
class Sprite;
struct ProductObject;

/// Something that a reward can grant: a catalogue product, by name, with its picture.
struct UnlockableItem {
    static void Describe(Schema<UnlockableItem>& s);

    /// For an outfit, the own product of the employee who wears it: the store's product described as "main" whose
    /// name, followed by "_", begins the outfit's ("R1_Waitress" for "R1_Waitress_3"). Null for other kinds, and for
    /// an outfit that no employee of its store wears.
    const ProductObject* Wearer() const;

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
