/*
 * Binds the outfit tables of a restaurant's staff to their data keys and checks the result. The
 * check tests the record collection's name once, then goes through each employee's outfits and
 * looks up their products in the restaurant's store. It reports and carries on, so one run can
 * list several problems.
 */
#include "economy/records/SkinData.h"

#include <fmt/format.h>

#include "economy/catalogue/NStoreObject.h"
#include "engine/assets/ContentCheck.h"
#include "engine/render/Sprite.h"

void SkinSprites::Describe(Schema<SkinSprites>& s) {
    s.Field("item", &SkinSprites::itemInventoryVariable).Required();
    s.Field("idle", &SkinSprites::idle);
    s.Field("walk", &SkinSprites::walk);
    s.Field("sit", &SkinSprites::sit);
    s.Field("eat", &SkinSprites::eat);
    s.Field("happy", &SkinSprites::happy);
}

void SkinJsonClass::Describe(Schema<SkinJsonClass>& s) {
    s.Field("employeesType", &SkinJsonClass::employeesType).Required();
    s.Field("characterIcon", &SkinJsonClass::characterIcon);
    s.Field("descriptionKey", &SkinJsonClass::descriptionKey).Names("string");
    s.Field("effectKey", &SkinJsonClass::effectKey).Names("string");
    s.Field("skin", &SkinJsonClass::skin).Required();
}

void SkinData::Describe(Schema<SkinData>& s) {
    s.Field("store", &SkinData::store).Required();
    s.Field("collectionName", &SkinData::collectionName).Names("collection");
    s.Field("inventoryCollection", &SkinData::inventoryCollection);
    s.Field("skinData", &SkinData::skinData);
}

void SkinData::CheckContent(ContentCheck& check) {
    // A record is made afresh only when it is missing from this collection, and it is always saved to the records'
    // own; any other collection would make every employee's record anew at each dressing.
    if (collectionName != "EmployeesGameplay")
        check.Problem(*this,
                      fmt::format("the outfit records are kept in \"EmployeesGameplay\", not \"{}\"", collectionName));
    for (const SkinJsonClass& employee : skinData) {
        for (const SkinSprites& outfit : employee.skin) {
            const ProductObject* product = outfit.itemInventoryVariable.Product();
            // A negative index means that the store does not list the product. An outfit whose
            // product is not found, or a table with no store, is passed over here, because the
            // message needs the names of both.
            if (!product || !store || store->GetInternalIndex(*product) >= 0) continue;
            check.Problem(*this, fmt::format("{} does not sell \"{}\"", store->storeName, product->name()));
        }
    }
}
