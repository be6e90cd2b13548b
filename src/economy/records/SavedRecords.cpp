/*
 * Binds the members of the saved records to their keys in the JSON text. A member can be renamed
 * in C++ as long as its key stays; a changed key no longer matches the text in existing saves.
 */
#include "economy/records/SavedRecords.h"

void BrokenItem::Describe(Schema<BrokenItem>& s) {
    s.Field("state", &BrokenItem::state);
    s.Field("waitTime", &BrokenItem::waitTime);
}

void DecorationJsonClass::Describe(Schema<DecorationJsonClass>& s) {
    s.Field("name", &DecorationJsonClass::name);
    s.Field("scene", &DecorationJsonClass::scene);
    s.Field("index", &DecorationJsonClass::index);
    s.Field("currentSprite", &DecorationJsonClass::currentSprite);
    s.Field("purchasedSprites", &DecorationJsonClass::purchasedSprites);
}

void EmployeeData::Describe(Schema<EmployeeData>& s) {
    s.Field("name", &EmployeeData::name);
    s.Field("type", &EmployeeData::type);
    s.Field("skinSelected", &EmployeeData::skinSelected);
    s.Field("purchasedItems", &EmployeeData::purchasedItems);
}
