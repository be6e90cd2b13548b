#pragma once

#include <functional>

#include "save/definitions/Declarations.h"

class Registry;

/// The variables that one feature derives from its tables.
class DerivedVariables {
public:
    /// Has the definitions asset include what `derive` adds, after all that is written by hand. `source` is a name of
    /// the caller's choosing, which orders the contributions and shows in messages. `derive` runs while the definitions
    /// load, so it reads tables with `Assets().Document` and must not use the save store.
    static void Register(Registry& registry, std::string_view source, VarOwner owner,
                         std::function<void(DerivedVariables&)> derive);

    /// Makes the collection if need be. With no `id`, the GUID is `VariableBase::DeriveId` of the names.
    template <SavedValue T>
    void Add(std::string collection, std::string name, T defaultValue, const Guid& id = {}) {
        Add(NewVariableInfo<T>(std::move(collection), std::move(name), std::move(defaultValue), {}, id));
    }
    void Add(const NewVariableGenericInfo& variable);

private:
    DerivedVariables(VarOwner owner, Place place) : owner(owner), place(place) {}

    VarOwner owner;
    Place place;
    Json entries = Json::Array();
};
