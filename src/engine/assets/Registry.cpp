/*
 * Keeps types by name, and refuses one that data could not make or tell apart.
 */
#include "engine/assets/Registry.h"

#include <stdexcept>

void Registry::AddType(const TypeInfo& type) {
    if (!type.construct) throw std::logic_error(type.name + " cannot be made from data");
    // An existing entry stays, so adding the same type again does no harm.
    if (types.emplace(type.name, &type).first->second != &type)
        throw std::logic_error("two types are called " + type.name);
}

const TypeInfo* Registry::FindType(std::string_view name) const {
    const auto found = types.find(name);
    return found == types.end() ? nullptr : found->second;
}
