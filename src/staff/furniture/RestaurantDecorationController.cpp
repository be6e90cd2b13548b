#include "staff/furniture/RestaurantDecorationController.h"

#include "core/utils/TesterTools.h"
#include "economy/catalogue/GenericObject.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "restaurant/KNGameManager.h"
#include "restaurant/seats/TableAvailability.h"

namespace {

/// The one table that a restaurant starts with.
constexpr int kFirstTableIndex = 10;

const PersistentVariable<bool> kShowAllFurniture{"Activities:ShowAllFurniture"};

/// None when the variable is empty or, with a fault, when it cannot be read.
template <class Record>
std::optional<Record> ReadRecord(const PersistentVariable<std::string>& variable) {
    const std::string text = variable.Value();
    std::optional<Record> record;
    if (!text.empty()) RunGuarded("a furniture record", [&] { record = FromJson<Record>(Json::Parse(text)); });
    return record;
}

int InventoryIdOf(const ProductData& variant) {
    const ProductObject* product = variant.itemInventoryVariable.Product();
    return product ? product->inventoryId : -1;
}

}  // namespace

void WallExtrasController::Describe(Schema<WallExtrasController>& s) {
    s.Field("wallBar", &WallExtrasController::wallBar).Required();
    s.Field("wallColumnA", &WallExtrasController::wallColumnA).Required();
    s.Field("wallColumnB", &WallExtrasController::wallColumnB).Required();
}

void WallExtrasController::SetExtras(Ref<Sprite> bar, Ref<Sprite> column) {
    wallBar->sprite = bar;
    wallColumnA->sprite = wallColumnB->sprite = column;
}

void RestaurantDecorationController::Describe(Schema<RestaurantDecorationController>& s) {
    using Self = RestaurantDecorationController;
    s.Extends<NInteractionController>();
    s.Field("activityVariable", &Self::activityVariable).Required();
    s.Field("sceneNumber", &Self::sceneNumber);
    s.Field("index", &Self::index);
    s.Field("itemContent", &Self::itemContent).Required();
    s.Field("brokenActivityID", &Self::brokenActivityID);
    s.Field("brokenActivityVariable", &Self::brokenActivityVariable);
    s.Field("spriteRenderer", &Self::spriteRenderer).Required();
}

void RestaurantDecorationController::OnCreate() {
    NInteractionController::OnCreate();
    CreateDataInSaveManager();
    SetSprite();
}

void RestaurantDecorationController::Tick() {
    if (Service<Input>().KeyUp(Key::Space) && TesterTools::AreUnlocked()) ResetBrokenActivity();
}

int RestaurantDecorationController::GetInventoryID() const {
    return InventoryIdOf(itemContent->itemData->items.at(itemContent->selectedItems.at(0)));
}

bool RestaurantDecorationController::CheckUnlockStatus() const {
    const auto broken = ReadRecord<BrokenItem>(brokenActivityVariable);
    return broken && broken->state == BrokenActivityState::Disabled;
}

bool RestaurantDecorationController::CreateDataInSaveManager() {
    if (!activityVariable.Value().empty()) return true;
    activityVariable.SetValue(ToJson(FirstRecord()).Dump());
    return false;
}

DecorationJsonClass RestaurantDecorationController::FirstRecord() const {
    DecorationJsonClass record{fmt::format("R{}_{}_{}", sceneNumber, EnumName(Type()), index), sceneNumber, index};
    const bool startsEmpty = Type() == FurnitureType::FloorDecoration || Type() == FurnitureType::WallDecoration ||
                             (Type() == FurnitureType::Table && index != kFirstTableIndex);
    if (!startsEmpty) PlaceBaseVariant(record);
    return record;
}

void RestaurantDecorationController::PlaceBaseVariant(DecorationJsonClass& record) const {
    record.currentSprite = GetInventoryID();
    record.purchasedSprites.push_back(record.currentSprite);
}

void RestaurantDecorationController::SetSprite() {
    itemJson = ReadRecord<DecorationJsonClass>(activityVariable).value_or(FirstRecord());
    if (kShowAllFurniture.Value()) {
        spriteRenderer->sprite = itemContent->itemData->items.at(0).sprite;
    } else if (itemJson.currentSprite < 0) {
        spriteRenderer->sprite = nullptr;
    } else {
        const ProductData& variant = ChosenVariant();
        spriteRenderer->sprite = variant.sprite;
        const auto extras = GetComponent<WallExtrasController>();
        if (extras) extras->SetExtras(variant.extraSprites.at(0), variant.extraSprites.at(1));
    }
}

const ProductData& RestaurantDecorationController::ChosenVariant() const {
    const std::vector<ProductData>& variants = itemContent->itemData->items;
    for (const int offered : itemContent->selectedItems) {
        if (InventoryIdOf(variants.at(offered)) == itemJson.currentSprite) return variants[offered];
    }
    return variants.at(0);
}

void RestaurantDecorationController::SaveAndShow() {
    activityVariable.SetValue(ToJson(itemJson).Dump());
    SetSprite();
}

void RestaurantDecorationController::SetDecorationInSceneAfterRepair() {
    if (Type() == FurnitureType::Table) {
        SetSprite();
        PlaceBaseVariant(itemJson);
        SaveAndShow();
    }
    if (const auto seats = GetComponentInChildren<TableAvailability>()) seats->SetAfterRepair();
}

void RestaurantDecorationController::ResetBrokenActivity() {
    // A table with no broken counterpart could never be repaired.
    if (Type() != FurnitureType::Table || !brokenActivityID.IsSet()) return;
    brokenActivityVariable.SetValue("");
    SetSprite();
    itemJson.currentSprite = -1;
    activityVariable.SetValue(ToJson(itemJson).Dump());
    KNGameManager::Instance()->AddActivity(brokenActivityID.id);
}

void RestaurantDecorationController::SkinFirstProduct() {
    SetSprite();
    if (itemJson.purchasedSprites.empty()) PlaceBaseVariant(itemJson);
    itemJson.currentSprite = itemJson.purchasedSprites.front();
    SaveAndShow();
}
