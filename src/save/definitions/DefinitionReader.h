#pragma once

#include <vector>

class CollectionController;
class Json;
class VariableBase;

/// Adds what a list of collections defines, in the form that docs/saving.md gives. Entries that name the same
/// collection make one. Each mistake is a fault that names its place.
void ReadDefinitions(const Json& list, CollectionController& collections, std::vector<VariableBase>& variables);
