#pragma once

#include "cheats/framework/CheatDefinition.h"

/// The registration table of cheat classes, and lookups in it. The table is filled once at start-up and stays the same
/// for the life of the process; classes keep the order in which they were registered, cheats the order of their class.
/// GUIDs are compared without regard to case; the first class or cheat in that order wins.
namespace CheatSystemUtility {

/// Adds a class. A second class of the same name replaces nothing: it is left out, so that registering twice is
/// harmless.
void Register(CheatClass definition);

/// Every class that is not abstract.
std::vector<const CheatClass*> GetAllCheatClasses();
/// The cheats that the class itself declares.
std::vector<const CheatOperation*> GetAllCheatMethods(const CheatClass& definition);

const CheatClass* GetClassByGuid(std::string_view guid);
const CheatClass* GetClassByGuid(std::string_view guid, std::optional<CheatClassAttribute>& attribute);
const CheatOperation* GetMethodInfoByGuid(const CheatClass& definition, std::string_view guid);
const CheatOperation* GetMethodInfoByGuid(const CheatClass& definition, std::string_view guid,
                                          std::optional<CheatMethodAttribute>& attribute);

std::optional<CheatClassAttribute> GetAttributteFromClass(const CheatClass& definition);
std::optional<CheatMethodAttribute> GetAttributteFromMethod(const CheatOperation& operation);

}  // namespace CheatSystemUtility
