#pragma once

#include <map>

#include "economy/catalogue/ItemRef.h"
#include "engine/assets/Asset.h"

class CharacterVisualConfigurationData;
class MarrowCharacter;

/// A configuration's asset name within its set's folder, and its id.
struct VisualConfigurationRelation {
    static void Describe(Schema<VisualConfigurationRelation>& s);

    std::string configName;
    int configId = 0;
};

/// Links a product to the configuration that shows it.
struct ProductVisualConfiguration {
    static void Describe(Schema<ProductVisualConfiguration>& s);

    int configId = -1;
    ProductRef product;
};

/// One character's set of visual configurations, which lie in a folder named after the set.
/// A lookup that finds nothing gives an empty reference and logs nothing.
class ActorVisualConfiguration final : public Asset {
public:
    using Data = Ref<CharacterVisualConfigurationData>;

    static constexpr std::string_view configRoute = "ActorConfigurationsData";

    static void Describe(Schema<ActorVisualConfiguration>& s);

    void OnLoaded() override { Initialization(); }
    void CheckContent(ContentCheck& check) override;

    /// Indexes the relations. The first of a name or an id wins.
    void Initialization();

    const std::string& CharacterName() const { return characterName; }
    Ref<MarrowCharacter> Character() const { return character; }
    const std::vector<VisualConfigurationRelation>& ConfigurationsNames() const { return configurationsData; }

    Data GetDataByName(std::string_view dataName) const;
    Data GetDataById(int id) const;
    /// All that the folder holds, listed or not.
    std::vector<Data> GetCharacterVisualConfigList() const;
    /// An entry, possibly empty, for each relation whose name contains `word`.
    std::vector<Data> GetConfigurationSetByNameIncidences(std::string_view word) const;

private:
    std::string Folder() const;
    std::string PathOf(const VisualConfigurationRelation& relation) const;
    Data Load(const VisualConfigurationRelation& relation) const;

    std::string characterName;
    Ref<MarrowCharacter> character;
    std::vector<VisualConfigurationRelation> configurationsData;
    std::map<std::string, VisualConfigurationRelation, std::less<>> configurationsNameDataDictionary;
    std::map<int, VisualConfigurationRelation> configurationsIdDataDictionary;
};

/// Finds a character's set. Of two sets with one name or character, the first loaded is found.
class ActorConfigurationHelper {
public:
    static constexpr std::string_view resourcesRoute = "ActorConfigurations/";
    static constexpr std::string_view fileDirectoryPath = "Resources/";

    /// Loads the sets. The first lookup does it unasked.
    static void Init();
    static Ref<ActorVisualConfiguration> GetConfigurationForActor(std::string_view actorName);
    static Ref<ActorVisualConfiguration> GetConfigurationForActor(Ref<MarrowCharacter> character);
};
