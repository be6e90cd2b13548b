#pragma once

#include "economy/records/ItemData.h"
#include "economy/records/SavedRecords.h"
#include "narrative/activities/ActivityRef.h"
#include "narrative/activities/NInteractionController.h"
#include "save/PersistentVariable.h"

class SpriteRenderer;

/// Dresses the wall's rail and columns to match the chosen wall.
class WallExtrasController : public Component {
public:
    static void Describe(Schema<WallExtrasController>& s);

    void SetExtras(Ref<Sprite> bar, Ref<Sprite> column);

private:
    Ref<SpriteRenderer> wallBar;
    Ref<SpriteRenderer> wallColumnA;
    Ref<SpriteRenderer> wallColumnB;
};

/// One slot of furniture. A saved record holds which variant stands there and which are owned.
class RestaurantDecorationController : public NInteractionController {
public:
    static void Describe(Schema<RestaurantDecorationController>& s);

    void OnCreate() override;
    void Tick() override;
    /// A piece has nothing to say.
    void OnPointerClick(const PointerEvent&) override {}

    FurnitureType Type() const { return itemContent->itemData->furnitureType; }
    /// The record as it was last read.
    const DecorationJsonClass& ItemJson() const { return itemJson; }
    /// The inventory id of the slot's base variant.
    int GetInventoryID() const;
    /// Whether the piece's broken counterpart has been repaired.
    bool CheckUnlockStatus() const;

    /// Writes the first record, and tells whether there was one already.
    bool CreateDataInSaveManager();
    /// Reads the record and shows its variant.
    void SetSprite();
    /// The broken counterpart's repair has ended.
    void SetDecorationInSceneAfterRepair();
    /// Breaks a table again. What was bought for it stays owned.
    void ResetBrokenActivity();
    /// Shows the first variant owned, making the base one owned if none is.
    void SkinFirstProduct();

private:
    DecorationJsonClass FirstRecord() const;
    const ProductData& ChosenVariant() const;
    void PlaceBaseVariant(DecorationJsonClass& record) const;
    void SaveAndShow();

    PersistentVariable<std::string> activityVariable;
    int sceneNumber = 1;
    /// Among the slots of its type.
    int index = 0;
    Ref<ItemContent> itemContent;
    ActivityRef brokenActivityID;
    PersistentVariable<std::string> brokenActivityVariable;
    Ref<SpriteRenderer> spriteRenderer;
    DecorationJsonClass itemJson;
};
