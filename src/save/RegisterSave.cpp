/*
 * Registers the save types, and the kinds of name by which content refers to collections and
 * variables. Variables get one kind that accepts any type and one for each entry of TypeData, so
 * that a name of the wrong type fails its check. The checks look in the definitions asset and
 * reject every name when there is none.
 */
#include "save/RegisterSave.h"

#include "engine/assets/Registry.h"
#include "save/SaveController.h"
#include "save/SaveManagerInitializator.h"
#include "save/definitions/Declarations.h"
#include "save/legacy/KNPatches.h"
#include "save/legacy/OldSave.h"

namespace {

/// The content check asks the definitions themselves, so that it never opens a player's save.
void AddVariableKind(Registry& registry, std::optional<TypeData> type) {
    // Captures the type by value, since the check can run after this call has returned.
    const auto exists = [type](std::string_view index) {
        SaveController* definitions = SaveManager::GetSaveFileDefinition();
        const VariableBase* variable = definitions ? definitions->Resolve(index) : nullptr;
        return variable && (!type || variable->IdType() == *type);
    };
    registry.AddNameKind(std::string(VariableRef::NameKind(type)), {exists});
}

bool CollectionExists(std::string_view name) {
    SaveController* definitions = SaveManager::GetSaveFileDefinition();
    return definitions && definitions->Collections.CollectionExist(name);
}

}  // namespace

void RegisterSave(Registry& registry) {
    registry.Add<SaveController, OldSave, VariableDisk, SaveManagerInitializator, KNPatches>();
    registry.AddNameKind("collection", {CollectionExists});
    AddVariableKind(registry, std::nullopt);
    for (const EnumNames::Entry& type : EnumNames::Of<TypeData>().Entries()) {
        AddVariableKind(registry, static_cast<TypeData>(type.value));
    }
}
