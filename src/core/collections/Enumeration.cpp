/*
 * Looks up enumeration members by id or name, and reads, prints and hashes values by id. A value
 * may carry no name of its own; Name() then finds it through the type's members.
 */
#include "core/collections/Enumeration.h"

#include <fmt/format.h>

const Enumeration* Enumeration::GetMemberByID(const EnumerationType& type, int id) {
    const auto found = std::ranges::find(type.members, id, &Enumeration::id);
    return found == type.members.end() ? nullptr : *found;
}

const Enumeration* Enumeration::GetMemberByName(const EnumerationType& type, std::string_view name) {
    const auto found = std::ranges::find(type.members, name, &Enumeration::name);
    return found == type.members.end() ? nullptr : *found;
}

void Enumeration::SetID(int value) {
    id = value;
    // The old name belonged to the old id; emptying it makes Name() look up the new one.
    name = {};
}

std::string Enumeration::Name() const {
    const Enumeration* named = name.empty() ? GetMemberByID(Type(), id) : this;
    return named ? std::string(named->name) : "";
}

std::string Enumeration::ToString() const {
    return fmt::format("{}, ID: {}, Name: {}", Type().name, id, Name());
}

std::size_t Enumeration::GetHashCode() const {
    // The product is unsigned, so a large or negative id wraps instead of overflowing.
    return std::hash<std::string>()(Type().name) ^ static_cast<std::size_t>(static_cast<std::uint32_t>(id) * 397u);
}

void ReadEnumeration(Enumeration& value, const Json& json, Reader& reader) {
    // An integer is stored without a lookup, so an id that no member has is kept, and its Name()
    // is empty.
    if (json.IsInteger()) return value.SetID(json.AsInt());
    const Enumeration* member = Enumeration::GetMemberByName(value.Type(), json.AsString());
    if (!member) return reader.Expected(json, "a member of " + value.Type().name);
    value.SetID(member->ID());
}
