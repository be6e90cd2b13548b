/*
 * Keeps the registered cheat classes in one table for the whole process and finds classes and
 * cheats in it by GUID. Register adds to the table; the lookups walk it in order and hand out
 * pointers into it, not copies. The lookups that take an optional also return the matching tag
 * through it, and the shorter ones forward to them.
 */
#include "cheats/framework/CheatSystemUtility.h"

#include <algorithm>
#include <deque>

#include "engine/base/Strings.h"

namespace {

/// A deque, so that the pointers handed out stay good while classes are added.
std::deque<CheatClass>& Table() {
    // Built at the first call, so Register works even when it runs during the set-up of other
    // static objects.
    static std::deque<CheatClass> table;
    return table;
}

bool SameGuid(std::string_view a, std::string_view b) {
    return Strings::ToLower(a) == Strings::ToLower(b);
}

}  // namespace

void CheatSystemUtility::Register(CheatClass definition) {
    std::deque<CheatClass>& table = Table();
    // Names are compared exactly, unlike GUIDs.
    if (std::ranges::any_of(table, [&](const CheatClass& known) { return known.name == definition.name; })) return;
    table.push_back(std::move(definition));
}

std::vector<const CheatClass*> CheatSystemUtility::GetAllCheatClasses() {
    std::vector<const CheatClass*> classes;
    for (const CheatClass& definition : Table()) {
        if (!definition.isAbstract) classes.push_back(&definition);
    }
    return classes;
}

std::vector<const CheatOperation*> CheatSystemUtility::GetAllCheatMethods(const CheatClass& definition) {
    std::vector<const CheatOperation*> operations;
    operations.reserve(definition.operations.size());
    for (const CheatOperation& operation : definition.operations) operations.push_back(&operation);
    return operations;
}

const CheatClass* CheatSystemUtility::GetClassByGuid(std::string_view guid) {
    std::optional<CheatClassAttribute> unused;
    return GetClassByGuid(guid, unused);
}

const CheatClass* CheatSystemUtility::GetClassByGuid(std::string_view guid,
                                                     std::optional<CheatClassAttribute>& attribute) {
    for (const CheatClass* definition : GetAllCheatClasses()) {
        attribute = GetAttributteFromClass(*definition);
        // Abstract classes are already left out of the list walked here, and a class without a tag
        // is passed over.
        if (attribute && SameGuid(attribute->GUID(), guid)) return definition;
    }
    // Each candidate's tag was written into attribute on the way, so a miss has to clear the last
    // one. Callers may thus dereference attribute after a non-null result.
    attribute.reset();
    return nullptr;
}

const CheatOperation* CheatSystemUtility::GetMethodInfoByGuid(const CheatClass& definition, std::string_view guid) {
    std::optional<CheatMethodAttribute> unused;
    return GetMethodInfoByGuid(definition, guid, unused);
}

const CheatOperation* CheatSystemUtility::GetMethodInfoByGuid(const CheatClass& definition, std::string_view guid,
                                                              std::optional<CheatMethodAttribute>& attribute) {
    for (const CheatOperation* operation : GetAllCheatMethods(definition)) {
        attribute = GetAttributteFromMethod(*operation);
        if (SameGuid(attribute->GUID(), guid)) return operation;
    }
    attribute.reset();
    return nullptr;
}

std::optional<CheatClassAttribute> CheatSystemUtility::GetAttributteFromClass(const CheatClass& definition) {
    return definition.tag;
}

std::optional<CheatMethodAttribute> CheatSystemUtility::GetAttributteFromMethod(const CheatOperation& operation) {
    return operation.tag;
}
