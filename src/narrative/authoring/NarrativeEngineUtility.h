#pragma once

#include <span>

#include "engine/object/TypeInfo.h"

/// Helpers for authoring tools.
namespace NarrativeEngineUtility {

/// The registered classes that can be created and are a kind of `parentType`, by name.
std::vector<const TypeInfo*> FindSubTypesOf(TypeTest parentType);
std::vector<const TypeInfo*> FindSubTypesOfIncludingParent(TypeTest parentType);

/// `name` or, when `names` has it or a numbered copy, the next "name (n)".
std::string ValidateAssetName(std::string name, std::span<const std::string> names);

}  // namespace NarrativeEngineUtility
