/*
 * Keeps one table of type conversions keyed by pointer type, which TeachDeclaredType fills and
 * FindDeclaredType reads, throwing when the type was not taught.
 */
#include "engine/object/Declared.h"

#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace {

std::unordered_map<std::type_index, DeclaredType>& Taught() {
    static std::unordered_map<std::type_index, DeclaredType> types;
    return types;
}

}  // namespace

void TeachDeclaredType(const std::type_info& pointerType, const DeclaredType& type) {
    Taught().insert_or_assign(pointerType, type);
}

const DeclaredType& FindDeclaredType(const std::type_info& pointerType) {
    const auto found = Taught().find(pointerType);
    if (found == Taught().end()) {
        std::string name = TypeName(pointerType);
        // The name is that of a pointer type, such as Shop*, so its last character, the star, is
        // dropped.
        name.pop_back();
        throw std::logic_error(name + " is only declared where it is used, and nothing has described it");
    }
    return found->second;
}
