#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/object/MemberPointer.h"
#include "engine/object/Ref.h"

class Reader;
class Remap;

/// What the engine can do with a value of one type, without knowing the type.
struct ValueOps {
    const std::type_info* type;
    void (*read)(void* value, const Json& json, Reader& reader);
    Json (*write)(const void* value);
    void (*copy)(const void* from, void* to, const Remap& remap);
};

struct FieldInfo {
    /// The content check and the loader report data that leaves this field out.
    FieldInfo& Required() {
        required = true;
        return *this;
    }
    /// The field's text, or each text of its list, names a thing of this kind: "asset", or one given to the registry.
    FieldInfo& Names(std::string_view kind) {
        namesKind = kind;
        return *this;
    }

    std::string_view name;
    const ValueOps* ops;
    MemberPointer member;
    void* (*locate)(void* self, const MemberPointer& member);
    bool required = false;
    std::string_view namesKind;
};

/// A method that data can call by name, with one argument at most.
struct ActionInfo {
    std::string_view name;
    /// Both null for an action with no argument.
    const ValueOps* argumentOps;
    std::shared_ptr<void> (*makeArgument)();
    MemberPointer method;
    void (*invoke)(void* self, const MemberPointer& method, const void* argument);
};

/// The per-frame hooks that a component type overrides.
enum class Hook : std::uint8_t { FixedTick, Tick, AnimationTick, LateTick };
inline constexpr int kHookCount = 4;

/// What a type's `Describe` said. `self` is always the address of the whole value of this type.
struct TypeInfo {
    /// Null for a type that cannot be made from data.
    std::unique_ptr<Object> Create() const;
    /// Visits the base's fields first.
    void ForEachField(void* self, const std::function<void(const FieldInfo&, void* value)>& visit) const;
    Json Write(const void* self) const;
    void Copy(const void* from, void* to, const Remap& remap) const;
    bool Overrides(Hook hook) const { return hooks >> static_cast<int>(hook) & 1; }

    std::string name;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* self) = nullptr;
    Object* (*construct)() = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<ActionInfo> actions;
    std::uint8_t hooks = 0;
};

/// While a tree is being copied, tells which copy stands for which original.
class Remap {
public:
    /// Makes an object of the same type with default fields, and remembers the pair.
    std::unique_ptr<Object> Duplicate(const Object& original);
    /// Null for an object outside the tree.
    Object* CopyOf(ObjectId original) const;
    /// Fills the fields of every copy made.
    void CopyFields() const;
    /// Copies an object that a field owns.
    std::unique_ptr<Object> CopyOwned(const Object& original) const;

private:
    std::vector<std::pair<const Object*, Object*>> pairs;
    std::unordered_map<std::uint32_t, Object*> copiesBySlot;
};

/// A described field of one object, as the animator and the tester tools reach it.
struct BoundField {
    void* value = nullptr;
    const ValueOps* ops = nullptr;

    /// Null when there is no such field, or it has another type.
    template <class T>
    T* As() const {
        return value && *ops->type == typeid(T) ? static_cast<T*>(value) : nullptr;
    }
};

BoundField FindField(Object& object, std::string_view name);
