#pragma once

#include "engine/assets/AssetStore.h"

class Character;
class Flowchart;
class MarrowCharacter;
class MarrowFlowchart;
class MarrowMenuDialog;
class MarrowSayDialog;
class MenuDialog;
class SayDialog;

/// Maps keys to the templates of one folder. It is loaded empty, and filled only by `Refresh`.
/// `Kind` is the engine's type of the templates, and `GameKind` the game's subclass of it.
template <class Kind, class GameKind>
class BaseAssetRecord : public Asset {
public:
    virtual bool RecordIsEmpty() { return assetRegistry.empty(); }
    virtual void Refresh() = 0;
    virtual Ref<Kind> GetAssetByKey(std::string_view key) { return GetAsset(key); }

    void AddToRecord(std::string characterName, Ref<Kind> obj) { assetRegistry[std::move(characterName)] = obj; }
    Ref<Kind> GetAsset(std::string_view key) const {
        const auto found = assetRegistry.find(key);
        return found == assetRegistry.end() ? Ref<Kind>() : found->second;
    }
    /// The keys; nothing, rather than an empty list, when there are none.
    std::optional<std::vector<std::string>> GetCharacterNames() const {
        if (assetRegistry.empty()) return std::nullopt;
        return Keys();
    }
    /// In the order of their keys.
    virtual std::vector<Ref<Kind>> GetAssets() {
        std::vector<Ref<Kind>> assets;
        for (const auto& [key, asset] : assetRegistry) {
            if (asset) assets.push_back(asset);
        }
        return assets;
    }
    bool ContainsKey(std::string_view key) const { return assetRegistry.contains(key); }
    void Remove(const std::string& key) { assetRegistry.erase(key); }

protected:
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        keys.reserve(assetRegistry.size());
        for (const auto& [key, asset] : assetRegistry) keys.push_back(key);
        return keys;
    }

    /// Keys the templates of `folder` by the names of their objects. Of two with one name, the first counts.
    void RefreshByName(std::string_view folder) {
        assetRegistry.clear();
        for (const Ref<GameKind>& asset : Assets().LoadAll<GameKind>(folder))
            assetRegistry.emplace(asset->Owner().Name(), asset);
    }

    std::map<std::string, Ref<Kind>, std::less<>> assetRegistry;
};

/// Keyed by name text. Characters with "TEMP" in it are left out.
class CharactersAssetRecord final : public BaseAssetRecord<Character, MarrowCharacter> {
public:
    /// Nothing when the record is missing.
    static std::optional<std::vector<Ref<MarrowCharacter>>> GetMarrowAssets();
    /// Asks a record at the top of the assets, and gives nothing when there is none.
    static std::optional<std::vector<std::string>> GetAllKeys();

    void Refresh() override;
    /// Refreshes once in a run of the app.
    std::vector<Ref<Character>> GetAssets() override;
    std::vector<std::string> GetKeys();
};

/// Refreshes at every lookup.
class FlowchartAssetRecord final : public BaseAssetRecord<Flowchart, MarrowFlowchart> {
public:
    static std::vector<Ref<MarrowFlowchart>> GetFlowcharts();

    void Refresh() override;
    Ref<Flowchart> GetAssetByKey(std::string_view key) override;
    std::vector<std::string> GetKeys();
};

class MarrowMenuAssetRecord final : public BaseAssetRecord<MenuDialog, MarrowMenuDialog> {
public:
    void Refresh() override;
    /// Refreshes while the record is empty.
    std::vector<Ref<MenuDialog>> GetAssets() override;
};

class SayDialogAssetRecord final : public BaseAssetRecord<SayDialog, MarrowSayDialog> {
public:
    void Refresh() override;
    /// These refresh first.
    bool RecordIsEmpty() override;
    std::vector<Ref<SayDialog>> GetAssets() override;
};

/// Each record is empty while its asset is missing.
struct AssetManagementHelper {
    static Ref<CharactersAssetRecord> CharacterRecord();
    static Ref<FlowchartAssetRecord> FlowchartRecord();
};
