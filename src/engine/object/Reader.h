#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>

#include "engine/object/TypeInfo.h"

class AssetStore;
class GameObject;

/// Fills described values from JSON.
class Reader {
public:
    /// Reads a saved record or a reply: unknown members are ignored, and a value of the wrong kind throws `JsonError`.
    Reader() = default;
    /// Reads content: each problem is a fault that names its place, and reading goes on. References that begin with
    /// "@" are looked up from `context`.
    explicit Reader(AssetStore& assets, GameObject* context = nullptr) : assets(&assets), context(context) {}

    void Problem(const Json& where, std::string_view text) const;
    void Expected(const Json& found, std::string_view expectation) const;

    /// Members named in `skipped` are the caller's to read.
    void ReadFields(const TypeInfo& type, void* self, const Json& json,
                    std::initializer_list<std::string_view> skipped = {});
    void ReadObject(Object& object, const Json& json, std::initializer_list<std::string_view> skipped = {});

    /// The object that `json` names or, for an asset, spells out. Null after a problem.
    Object* ReadReference(const Json& json, TypeTest wanted);
    /// An object of the type that the member "type" names. Null after a problem.
    std::unique_ptr<Object> ReadOwned(const Json& json, TypeTest wanted);
    /// An object of the registered type `name`, with default fields. Null after a problem.
    std::unique_ptr<Object> Create(std::string_view name, TypeTest wanted, const Json& where) const;

private:
    Object* FindTarget(std::string_view reference, const Json& where) const;
    GameObject* FindNearest(GameObject& from, std::string_view name, bool widen, const Json& where) const;
    void NoteNames(const FieldInfo& field, const Json& value) const;

    AssetStore* assets = nullptr;
    GameObject* context = nullptr;
};
