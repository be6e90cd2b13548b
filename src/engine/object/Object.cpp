/*
 * Gives each object a slot and a generation, outdates that id when the object is destroyed or
 * freed, and builds the readable type names used in errors.
 */
#include "engine/object/Object.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"

namespace {

std::vector<std::uint32_t> freeSlots;

}  // namespace

Object::Object() {
    // Slot 0 is taken from the start and means no object, so the first new slot is 1. A new slot
    // goes through the free list so that both cases continue alike.
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(ObjectId::generations.size()));
        ObjectId::generations.push_back(0);
    }
    objectId.slot = freeSlots.back();
    objectId.generation = ObjectId::generations[objectId.slot];
    freeSlots.pop_back();
}

Object::~Object() {
    // Counted from the object's own generation, so the result is the same whether or not
    // MarkDestroyed ran: 4 becomes 6, and an old id holding 4 is neither alive nor in memory.
    ObjectId::generations[objectId.slot] = objectId.generation + 2;
    freeSlots.push_back(objectId.slot);
}

void Object::MarkDestroyed() {
    ObjectId::generations[objectId.slot] = objectId.generation + 1;
}

const TypeInfo& Object::GetTypeInfo() const {
    static const TypeInfo undescribed{.name = "Object"};
    return typeInfo ? *typeInfo : undescribed;
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    constexpr std::string_view kFileLocal = "(anonymous namespace)::";
    if (name.starts_with(kFileLocal)) name.erase(0, kFileLocal.size());
    return name;
}

void ThrowBadRef(const std::type_info& pointerType, bool wasSet) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw std::logic_error(fmt::format("use of {} {}", wasSet ? "a destroyed" : "an empty reference to", name));
}
