#pragma once

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"

class AssetStore;

/// Makes a tree of sleeping objects from an expanded scene or template. It works in two passes, so that a field can
/// refer to any object of the tree, and other assets back to it.
class TreeBuilder {
public:
    explicit TreeBuilder(AssetStore& assets) : assets(assets) {}

    /// Makes the objects and their components. `node` must last until `ReadFields`.
    std::unique_ptr<GameObject> Build(const Json& node);
    void ReadFields();

private:
    void AddComponent(GameObject& object, std::string_view key, const Json& fields);
    void AddRectangle(GameObject& object, const Json& json);

    AssetStore& assets;
    std::vector<std::pair<Component*, const Json*>> unread;
};
