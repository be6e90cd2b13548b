#pragma once

#include <string>

#include "engine/object/Schema.h"

/// Data that is loaded once and shared: a table, a picture, a sound. It lasts until the app quits.
class Asset : public Object {
public:
    /// Empty for an asset written inside another.
    const std::string& AssetPath() const { return assetPath; }
    /// The last piece of the path.
    std::string AssetName() const { return assetPath.substr(assetPath.rfind('/') + 1); }

    // Empty for an asset whose fields need no derived data.
    /// Runs once the fields of this asset, and of all that it refers to, are read.
    virtual void OnLoaded() {}

private:
    friend class AssetStore;

    std::string assetPath;
};
