/*
 * Creates, visits, writes and copies objects through their type descriptions. Copying a tree takes
 * two passes: `Duplicate` first makes every copy and records its pair, then `CopyFields` fills
 * them. By then each reference into the tree can be pointed at its copy, whatever the order of the
 * objects.
 */
#include "engine/object/TypeInfo.h"

#include <stdexcept>

namespace {

std::unique_ptr<Object> CreateLike(const Object& original) {
    std::unique_ptr<Object> copy = original.GetTypeInfo().Create();
    if (!copy) throw std::logic_error(TypeName(typeid(original)) + " cannot be copied");
    return copy;
}

void CopyObjectFields(const Object& from, Object& to, const Remap& remap) {
    from.GetTypeInfo().Copy(dynamic_cast<const void*>(&from), dynamic_cast<void*>(&to), remap);
}

}  // namespace

std::unique_ptr<Object> TypeInfo::Create() const {
    if (!construct) return nullptr;
    std::unique_ptr<Object> object(construct());
    // Set after the constructor has run, so a constructor cannot rely on it.
    object->typeInfo = this;
    return object;
}

void TypeInfo::ForEachField(void* self, const std::function<void(const FieldInfo&, void*)>& visit) const {
    // The base may lie at another address within the object, hence the conversion before its
    // locators run.
    if (base) base->ForEachField(toBase(self), visit);
    for (const FieldInfo& field : fields) visit(field, field.locate(self, field.member));
}

Json TypeInfo::Write(const void* self) const {
    Json json = Json::Object();
    ForEachField(const_cast<void*>(self), [&](const FieldInfo& field, void* value) {
        json.EditEntries().push_back({std::string(field.name), field.ops->write(value)});
    });
    return json;
}

void TypeInfo::Copy(const void* from, void* to, const Remap& remap) const {
    void* source = const_cast<void*>(from);
    if (base) base->Copy(toBase(source), toBase(to), remap);
    for (const FieldInfo& field : fields) {
        field.ops->copy(field.locate(source, field.member), field.locate(to, field.member), remap);
    }
}

std::unique_ptr<Object> Remap::Duplicate(const Object& original) {
    std::unique_ptr<Object> copy = CreateLike(original);
    copy->definedAt = original.definedAt;
    // Both pointers are raw: originals and copies must live until `CopyFields` is done.
    pairs.emplace_back(&original, copy.get());
    copiesBySlot.emplace(original.GetObjectId().slot, copy.get());
    return copy;
}

Object* Remap::CopyOf(ObjectId original) const {
    // The map is keyed by slot alone, so a dead id is turned away before its slot can match.
    if (!original.IsAlive()) return nullptr;
    const auto found = copiesBySlot.find(original.slot);
    return found == copiesBySlot.end() ? nullptr : found->second;
}

void Remap::CopyFields() const {
    for (const auto& [original, copy] : pairs) CopyObjectFields(*original, *copy, *this);
}

// Filled at once and not recorded, so `CopyOf` does not find this copy.
std::unique_ptr<Object> Remap::CopyOwned(const Object& original) const {
    std::unique_ptr<Object> copy = CreateLike(original);
    copy->definedAt = original.definedAt;
    CopyObjectFields(original, *copy, *this);
    return copy;
}

BoundField FindField(Object& object, std::string_view name) {
    BoundField found;
    object.GetTypeInfo().ForEachField(dynamic_cast<void*>(&object), [&](const FieldInfo& field, void* value) {
        // The visit runs to the end and the last match stays, so a field hides one of the same
        // name in a base.
        if (field.name == name) found = {value, field.ops};
    });
    return found;
}
