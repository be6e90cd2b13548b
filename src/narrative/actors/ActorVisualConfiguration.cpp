/*
 * Finds the visual configurations of a character in two stages. ActorConfigurationHelper loads
 * every set once and indexes it by name and by character; the set found then resolves a
 * configuration by name or id. A set's own indexes hold only relations, and the configuration
 * asset is loaded from a path built on the set's asset name when it is asked for. OnLoaded builds
 * those indexes, so they must be rebuilt if the relations change.
 */
#include "narrative/actors/ActorVisualConfiguration.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Strings.h"
#include "narrative/actors/CharacterVisualConfigurationData.h"
#include "narrative/actors/MarrowCharacter.h"

namespace {

struct SetIndex {
    // The transparent comparison lets a string_view be looked up without making a string of it.
    std::map<std::string, Ref<ActorVisualConfiguration>, std::less<>> actorsConfigurations;
    // Keyed by address: the same character object must be passed, not one that merely has an equal
    // name.
    std::map<const MarrowCharacter*, Ref<ActorVisualConfiguration>> actorConfigurations;
};

// The optional tells "not loaded yet" from "loaded, but no sets", so an empty result is not loaded
// again at each lookup.
PerApp<std::optional<SetIndex>> setIndex;

const SetIndex& Sets() {
    // Init fills the optional, which makes the dereference below valid.
    if (!*setIndex) ActorConfigurationHelper::Init();
    return **setIndex;
}

template <class Map, class Key>
Ref<ActorVisualConfiguration> FindSet(const Map& sets, const Key& key) {
    const auto found = sets.find(key);
    return found == sets.end() ? nullptr : found->second;
}

}  // namespace

void VisualConfigurationRelation::Describe(Schema<VisualConfigurationRelation>& s) {
    s.Field("configName", &VisualConfigurationRelation::configName);
    s.Field("configId", &VisualConfigurationRelation::configId);
}

void ProductVisualConfiguration::Describe(Schema<ProductVisualConfiguration>& s) {
    s.Field("configId", &ProductVisualConfiguration::configId);
    s.Field("product", &ProductVisualConfiguration::product);
}

void ActorVisualConfiguration::Describe(Schema<ActorVisualConfiguration>& s) {
    s.Field("characterName", &ActorVisualConfiguration::characterName);
    s.Field("character", &ActorVisualConfiguration::character);
    s.Field("configurationsData", &ActorVisualConfiguration::configurationsData);
}

void ActorVisualConfiguration::CheckContent(ContentCheck& check) {
    // The set and its configurations are reached by paths put together at run time, so their use
    // is noted here by hand.
    check.NoteUse(AssetPath());
    for (const VisualConfigurationRelation& relation : configurationsData) {
        // Noted before the load, so a path counts as used even when nothing lies there.
        check.NoteUse(PathOf(relation));
        if (!Load(relation)) check.Problem(*this, fmt::format("no configuration at \"{}\"", PathOf(relation)));
    }
}

void ActorVisualConfiguration::Initialization() {
    // Cleared first because try_emplace keeps what is already there, and entries from an earlier
    // run would win over the present ones.
    configurationsNameDataDictionary.clear();
    configurationsIdDataDictionary.clear();
    for (const VisualConfigurationRelation& relation : configurationsData) {
        configurationsNameDataDictionary.try_emplace(relation.configName, relation);
        // The two indexes are independent. For "Hat" with id 1 followed by "Coat" with id 1, id 1
        // finds "Hat", yet the name "Coat" still finds its own configuration.
        configurationsIdDataDictionary.try_emplace(relation.configId, relation);
    }
}

ActorVisualConfiguration::Data ActorVisualConfiguration::GetDataByName(std::string_view dataName) const {
    const auto found = configurationsNameDataDictionary.find(dataName);
    // Empty in two cases: the name is not listed, or it is listed but its asset does not load.
    return found == configurationsNameDataDictionary.end() ? nullptr : Load(found->second);
}

ActorVisualConfiguration::Data ActorVisualConfiguration::GetDataById(int id) const {
    const auto found = configurationsIdDataDictionary.find(id);
    return found == configurationsIdDataDictionary.end() ? nullptr : Load(found->second);
}

std::vector<ActorVisualConfiguration::Data> ActorVisualConfiguration::GetCharacterVisualConfigList() const {
    return Assets().LoadAll<CharacterVisualConfigurationData>(Folder());
}

std::vector<ActorVisualConfiguration::Data> ActorVisualConfiguration::GetConfigurationSetByNameIncidences(
    std::string_view word) const {
    std::vector<Data> found;
    for (const VisualConfigurationRelation& relation : configurationsData) {
        // A failed load still adds its empty entry, so callers must check each one.
        if (Strings::Contains(relation.configName, word)) found.push_back(Load(relation));
    }
    return found;
}

std::string ActorVisualConfiguration::Folder() const {
    // A set whose asset is named "Baker" with a relation "Winter" leads to
    // "ActorConfigurationsData/Baker/Winter". Renaming the set asset therefore means renaming its
    // folder.
    return fmt::format("{}/{}", configRoute, AssetName());
}

std::string ActorVisualConfiguration::PathOf(const VisualConfigurationRelation& relation) const {
    return Folder() + "/" + relation.configName;
}

ActorVisualConfiguration::Data ActorVisualConfiguration::Load(const VisualConfigurationRelation& relation) const {
    return Assets().Load<CharacterVisualConfigurationData>(PathOf(relation));
}

void ActorConfigurationHelper::Init() {
    // Replaces any earlier index, so a repeated call loads the sets afresh.
    SetIndex& index = setIndex->emplace();
    // The route ends in a slash, which is cut off to give the folder's name.
    for (const auto& set : Assets().LoadAll<ActorVisualConfiguration>(Strings::TrimEnd(resourcesRoute, "/"))) {
        index.actorsConfigurations.try_emplace(set->CharacterName(), set);
        // A set without a character can still be found by name, and no empty key enters this
        // index.
        if (set->Character()) index.actorConfigurations.try_emplace(set->Character().Get(), set);
    }
}

Ref<ActorVisualConfiguration> ActorConfigurationHelper::GetConfigurationForActor(std::string_view actorName) {
    return FindSet(Sets().actorsConfigurations, actorName);
}

Ref<ActorVisualConfiguration> ActorConfigurationHelper::GetConfigurationForActor(Ref<MarrowCharacter> character) {
    return FindSet(Sets().actorConfigurations, character.Get());
}
