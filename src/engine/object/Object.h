#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/Json.h"

class ContentCheck;
struct TypeInfo;
template <class T>
class Schema;

/// Names an object by its slot and by the generation of that slot, so that a stale id is known for what it is.
///
/// A slot's generation goes up by one when its object is destroyed, and by one more when the memory is freed.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return slot != 0 && generations[slot] == generation; }
    bool IsInMemory() const { return slot != 0 && generations[slot] - generation <= 1; }
    bool operator==(const ObjectId&) const = default;

private:
    friend class Object;
    static inline std::vector<std::uint32_t> generations{0};
};

/// The base of everything that a `Ref` can name: scene objects, components and assets.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId GetObjectId() const { return objectId; }
    /// False from the end of `Destroy` on.
    bool IsAlive() const { return objectId.IsAlive(); }
    const TypeInfo& GetTypeInfo() const;
    /// Where the data of this object, or of the template it was copied from, is written.
    Place DefinedAt() const { return definedAt; }

    // Empty for an object whose described fields say all that the check needs.
    /// The content check calls this once all content is loaded. The object has not been woken.
    virtual void CheckContent(ContentCheck&) {}

private:
    friend struct TypeInfo;
    friend class AssetStore;
    friend class GameObject;
    friend class Reader;
    friend class Remap;

    void MarkDestroyed();

    ObjectId objectId;
    const TypeInfo* typeInfo = nullptr;
    Place definedAt;
};

/// A type's name as written in code and in data.
std::string TypeName(const std::type_info& type);

/// "Is a `T`" as a value, so that searches need not be templates.
struct TypeTest {
    template <class T>
    static TypeTest For() {
        return {[](const Object* object) { return dynamic_cast<const T*>(object) != nullptr; }, &typeid(T)};
    }

    bool Matches(const Object& object) const { return test(&object); }

    bool (*test)(const Object*);
    const std::type_info* type;
};
