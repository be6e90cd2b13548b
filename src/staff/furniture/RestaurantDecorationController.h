#pragma once

#include "economy/records/ItemData.h"
#include "economy/records/SavedRecords.h"
#include "engine/input/Pointer.h"
#include "narrative/activities/ActivityRef.h"
#include "narrative/activities/NInteractionController.h"
#include "save/PersistentVariable.h"

class Animator;
class SpriteRenderer;

/// Dresses the wall's rail and columns to match the chosen wall.
class WallExtrasController : public Component {
public:
    static void Describe(Schema<WallExtrasController>& s);

    /// Both columns show `column`.
    void SetExtras(Ref<Sprite> bar, Ref<Sprite> column);

private:
    Ref<SpriteRenderer> wallBar;
    Ref<SpriteRenderer> wallColumnA;
    Ref<SpriteRenderer> wallColumnB;
};

/// One piece of furniture that the player can re-skin. A saved record holds which variant stands there and which are
/// owned. In decoration mode a pointer marks the piece, and a tap on it goes to the furniture store.
class RestaurantDecorationController : public NInteractionController,
                                       public PointerDownHandler,
                                       public PointerUpHandler {
public:
    /// What the decoration view shows of the pieces of one category.
    enum class ToggleableObject { None, Main, Pointer, All };

    static void Describe(Schema<RestaurantDecorationController>& s);
    void CheckContent(ContentCheck& check) override;

    void OnCreate() override;
    void OnStart() override;
    void OnShown() override;
    void OnHidden() override;
    void Tick() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// The player's coins and cash.
    static const PersistentVariable<int>& CoinsBase();
    static const PersistentVariable<int>& CashBase();

    FurnitureType Type() const { return furnitureType; }
    /// The record as it was last read.
    const DecorationJsonClass& ItemJson() const { return itemJson; }
    bool IsCustomizationOn() const { return isCustomizationOn; }
    bool IsTouched() const { return isTouched; }
    Ref<ItemContent> Content() const { return itemContent; }
    Ref<SpriteRenderer> Renderer() const { return spriteRenderer; }
    const PersistentVariable<std::string>& ActivityVariable() const { return activityVariable; }

    /// The inventory id of the piece's base variant; -1 when the catalogue lacks it.
    int GetInventoryID() const;
    /// Whether the piece's broken counterpart has been repaired.
    bool CheckUnlockStatus() const;
    /// A broken piece stands over it: it has one, whose repair has not ended.
    bool AwaitsRepair() const { return brokenActivityVariable.IsSet() && !CheckUnlockStatus(); }
    /// Whether the piece takes taps in decoration mode at this point of the first run.
    bool GetTutorialConditions() const;
    /// Whether the player has more coins than one of the variants offered here costs.
    bool CanAffordAVariant() const;

    /// Writes the first record, and tells whether there was one already.
    bool CreateDataInSaveManager();
    /// Reads the record and shows its variant.
    void SetSprite();
    /// The decoration view changed. Outside the chosen category, tables, decorations and the belt are hidden.
    void ToogleActivities(FurnitureType furniture, ToggleableObject tObject);
    /// The broken counterpart's repair has ended.
    void SetDecorationInSceneAfterRepair();
    /// In restaurant 2, says so when a self-service counter or table has been repaired without the other.
    void CheckSelfService();
    /// Breaks a table again. What was bought for it stays owned.
    void ResetBrokenActivity();
    /// Lights the decoration button when the player could buy a variant here.
    void EnableDecorationButton();
    /// A table with a broken counterpart, which a repair can bring back.
    bool CanBeWrecked() const { return furnitureType == FurnitureType::Table && brokenActivityID.IsSet(); }
    /// Shows the first variant owned, making the base one owned if none is.
    void SkinFirstProduct();
    /// Finds "Main", "Pointer" and the sprite renderer where the data names none.
    void SetComponentsData();
    void ClearComponentsData();

private:
    DecorationJsonClass FirstRecord() const;
    /// The offered variant that the record names; the family's first when none is.
    const ProductData& ChosenVariant() const;
    void PlaceBaseVariant(DecorationJsonClass& record) const;
    void ReadRecord();
    void SaveAndShow();
    /// Stands whole in the room: a placed table, or a piece whose repair is done or that never broke.
    bool IsPlaced() const;
    void SetPressed(bool pressed);

    FurnitureType furnitureType = FurnitureType::None;
    bool isCustomizationOn = false;
    DecorationJsonClass itemJson;
    Ref<Animator> tapAnimator;
    /// Plays the press when the piece shows a repair.
    Ref<Animator> repairDisplayAnim;
    bool isTouched = false;
    Ref<WallExtrasController> extras;
    PersistentVariable<std::string> activityVariable;
    int sceneNumber = 1;
    /// Among the pieces of its type.
    int index = 0;
    Ref<ItemContent> itemContent;
    /// Above 0: usable in decoration mode while the first run is still teaching.
    int tutorialStep = 0;
    ActivityRef brokenActivityID;
    PersistentVariable<std::string> brokenActivityVariable;
    Ref<GameObject> main;
    Ref<GameObject> pointer;
    Ref<SpriteRenderer> spriteRenderer;
};
