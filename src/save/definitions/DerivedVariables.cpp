/*
 * Lets a feature contribute variable definitions from code by building the same JSON that a
 * written list of collections has. Register stores a function that runs `derive` on a fresh
 * DerivedVariables and hands over the entries it collected.
 */
#include "save/definitions/DerivedVariables.h"

#include <fmt/format.h>

#include "engine/assets/Registry.h"

void DerivedVariables::Register(Registry& registry, std::string_view source, VarOwner owner,
                                std::function<void(DerivedVariables&)> derive) {
    // The definitions include this folder by name, and the collections' own files begin with capitals.
    const std::string path = fmt::format("SaveManager/Variables/derived/{}", source);
    // The function outlives this call, so it holds its own copy of the path and not the `source`
    // view.
    registry.AddDerivedDocument(path, [path, owner, derive = std::move(derive)] {
        DerivedVariables variables(owner, Place::In(path));
        derive(variables);
        return std::move(variables.entries);
    });
}

void DerivedVariables::Add(const NewVariableGenericInfo& variable) {
    Json definition = Json::Object({{"type", ToJson(variable.typeData)}, {"description", variable.description}});
    // An empty default or GUID is left out, and the reader of definitions then fills in the type's
    // zero text or the derived id.
    if (!variable.defValueString.empty()) definition.Set("default", variable.defValueString);
    if (!variable.idVariable.IsEmpty()) definition.Set("id", variable.idVariable.ToString());
    definition.place = place;

    Json& entry = entries.Append(Json::Object({{"collection", variable.collectionName}, {"owner", ToJson(owner)}}));
    entry.Set("variables", Json::Object({{variable.variableName, definition}}));
    entry.place = place;
}
