/*
 * Links item definitions to the numbers the save store keeps for them. An item holds its GUID as
 * text, which is parsed whenever the GUID is asked for, and that GUID is the key under which
 * SaveManager reads and writes the units. The item has no copy of the units, so its const methods
 * can still change what the player owns. Variable names are built from the inventory kind, the id
 * and the object name, so changing one of these changes the names too.
 */
#include "economy/inventory/InventoryItemBase.h"

#include "engine/App.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "save/SaveManager.h"

void InventoryItemPersistentData::Describe(Schema<InventoryItemPersistentData>& s) {
    s.Field("dataType", &InventoryItemPersistentData::type);
    s.Field("varName", &InventoryItemPersistentData::varName).Required();
    s.Field("defaultValue", &InventoryItemPersistentData::defaultValue);
    s.Field("boolValue", &InventoryItemPersistentData::boolValue);
    s.Field("smidSerializable", &InventoryItemPersistentData::smidSerializable);
}

InventoryItemPersistentData::InventoryItemPersistentData(TypeData type, std::string varName, std::string defaultValue)
    : type(type), varName(std::move(varName)), defaultValue(std::move(defaultValue)) {}

// Text that does not parse gives the empty GUID instead of an error.
Guid InventoryItemPersistentData::Smid() const {
    return Guid::Parse(smidSerializable).value_or(Guid());
}

std::string InventoryItemPersistentData::GetSMName(eInventoryType inventory) const {
    return fmt::format("{}_{}", EnumName(inventory), varName);
}

// Starting with the item's composite name keeps apart the variables of two items that share a
// varName.
std::string InventoryItemPersistentData::GetExtraVariableName(const InventoryItemBase& item) const {
    return fmt::format("{}_{}", item.VariableCompositeName(), varName);
}

void InventoryItemBase::Describe(Schema<InventoryItemBase>& s) {
    s.Field("type", &InventoryItemBase::type);
    s.Field("baseAmmount", &InventoryItemBase::baseAmmount);
    s.Field("id", &InventoryItemBase::id).Required();
    s.Field("objectName", &InventoryItemBase::objectName);
    s.Field("description", &InventoryItemBase::description);
    s.Field("topAmmountLimit", &InventoryItemBase::topAmmountLimit);
    s.Field("sprite", &InventoryItemBase::sprite);
    s.Field("worldSprite", &InventoryItemBase::worldSprite);
    s.Field("smidSerializable", &InventoryItemBase::smidSerializable);
    s.Field("variableStatus", &InventoryItemBase::variableStatus);
    s.Field("extraVariables", &InventoryItemBase::extraVariables);
}

InventoryItemBase::InventoryItemBase(int id, std::string objectName, int topAmmountLimit, const Guid& saveManagerId)
    : id(id),
      objectName(std::move(objectName)),
      topAmmountLimit(topAmmountLimit),
      smidSerializable(saveManagerId.ToString()) {}

InventoryItemBase::InventoryItemBase(int id, std::string objectName, int topAmmountLimit, eInventoryType type)
    : InventoryItemBase(type, id, std::move(objectName), topAmmountLimit, nullptr) {}

// The constructor above comes through here with a null sprite. A delegating constructor cannot
// initialise members itself, so type and sprite are assigned in the body, once the GUID
// constructor has run.
InventoryItemBase::InventoryItemBase(eInventoryType type, int id, std::string objectName, int topAmmountLimit,
                                     Ref<Sprite> sprite)
    : InventoryItemBase(id, std::move(objectName), topAmmountLimit, Guid::Generate(Chance())) {
    this->type = type;
    this->sprite = sprite;
}

Guid InventoryItemBase::SaveManagerId() const {
    return Guid::Parse(smidSerializable).value_or(Guid());
}

std::string InventoryItemBase::VariableCompositeName() const {
    return fmt::format("{}_{}_{}", EnumName(type), id, objectName);
}

bool InventoryItemBase::HasCountVariable() const {
    return SaveManager::ExistPersistentVariable(SaveManagerId());
}

int InventoryItemBase::GetUnitsFromSaveManager() const {
    return SaveManager::GetPersistentVariable(SaveManagerId(), 0);
}

void InventoryItemBase::AddPersistent(int amount) const {
    using Limits = std::numeric_limits<int>;
    // The sum is taken in 64 bits because overflow of an int is undefined. With 2147483647 units
    // saved, adding 5 gives 2147483652, which the clamp brings back to 2147483647. A negative
    // amount takes units away.
    const std::int64_t sum = std::int64_t{GetUnitsFromSaveManager()} + amount;
    SetPersistent(static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())));
}

void InventoryItemBase::SetPersistent(int units) const {
    SaveManager::SetPersistentVariable(SaveManagerId(), units);
}
