#pragma once

#include <memory>
#include <span>
#include <string>

/// The base of the records that tell an authoring tool how to make one kind of asset.
class AssetCreationInfo {
public:
    virtual ~AssetCreationInfo() = default;

protected:
    AssetCreationInfo() = default;
};

/// What an authoring tool asks before it makes an asset.
class AssetCreationArgs {
public:
    AssetCreationArgs() = default;
    AssetCreationArgs(std::string name, int id) : name(std::move(name)), id(id) {}

    int ID() const { return id; }
    void SetID(int value) { id = std::max(value, 1); }
    /// Makes the name unique: "Room" becomes "Room (5)" when "Room (4)" is the highest there is.
    void ValidateName(std::span<const std::string> existingNames);

    std::string name;
    std::shared_ptr<AssetCreationInfo> creationInfo;

private:
    int id = 0;
};
