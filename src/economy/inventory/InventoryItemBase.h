#pragma once

#include "economy/inventory/InventoryType.h"
#include "engine/base/Guid.h"
#include "engine/object/Schema.h"
#include "save/PersistentTypeData.h"

class Sprite;
struct InventoryItemBase;

/// Whether the save store's definitions hold an item's count variable.
enum class eVariableStatus { NotSaved, Saved, Conflict };

/// A saved variable that an item has besides its count, such as a level.
struct InventoryItemPersistentData {
    static void Describe(Schema<InventoryItemPersistentData>& s);

    InventoryItemPersistentData() = default;
    InventoryItemPersistentData(TypeData type, std::string varName, std::string defaultValue);

    /// The empty GUID when none is stored.
    Guid Smid() const;
    void SetSmid(const Guid& id) { smidSerializable = id.ToString(); }
    /// "Ingredients_level"
    std::string GetSMName(eInventoryType inventory) const;
    /// "Ingredients_0_rice_level"
    std::string GetExtraVariableName(const InventoryItemBase& item) const;

    TypeData type = TypeData::Int;
    std::string varName;
    std::string defaultValue;
    bool boolValue = false;
    std::string smidSerializable;
};

/// The definition of something that the player can own. What they own of it is one saved number, its units.
/// Loaded items last as long as the app.
struct InventoryItemBase {
    static void Describe(Schema<InventoryItemBase>& s);

    InventoryItemBase() = default;
    InventoryItemBase(int id, std::string objectName, int topAmmountLimit, const Guid& saveManagerId);
    /// These draw a new GUID.
    InventoryItemBase(int id, std::string objectName, int topAmmountLimit,
                      eInventoryType type = eInventoryType::System);
    InventoryItemBase(eInventoryType type, int id, std::string objectName, int topAmmountLimit, Ref<Sprite> sprite);

    /// The GUID of the count variable; the empty one when none is stored.
    Guid SaveManagerId() const;
    void SetSaveManagerId(const Guid& saveManagerId) { smidSerializable = saveManagerId.ToString(); }
    /// The count variable's name, "Currency_0_coins". Its collection is `EnumName(type)`.
    std::string VariableCompositeName() const;
    bool HasCountVariable() const;

    int GetUnitsFromSaveManager() const;
    bool IsUnlocked() const { return GetUnitsFromSaveManager() != 0; }
    /// Neither keeps the units within 0 and the limit.
    void AddPersistent(int amount) const;
    void SetPersistent(int units) const;

    InventoryItemBase Clone() const { return *this; }

    eInventoryType type = eInventoryType::System;
    int baseAmmount = 0;
    /// Unique within its inventory.
    int id = 0;
    std::string objectName;
    std::string description;
    /// 1 for a unique item, more for a consumable.
    int topAmmountLimit = 1;
    Ref<Sprite> sprite;
    Ref<Sprite> worldSprite;
    std::string smidSerializable;
    eVariableStatus variableStatus = eVariableStatus::NotSaved;
    std::vector<InventoryItemPersistentData> extraVariables;
};
