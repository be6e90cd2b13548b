/*
 * Looks up sounds in one database asset that is loaded on first use and then kept. A search asks
 * AudioFolders for the list, which in turn asks AssetInstance, so a missing asset gives an empty
 * list and not a failure. The getters and the existence checks share one scan and differ in how
 * they compare the entry's name. Null folders and entries are passed over by that scan.
 */
#include "ui/audio/AudioDatabase.h"

#include <optional>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentName.h"
#include "engine/base/Strings.h"

namespace {

const ContentName kDatabase{"asset", "AudioManager/AudioDatabase"};

enum class Case { Ignore, Mind };

// Without a `folderName` all folders are searched. With one, every folder of that name is tried,
// so two folders that share a name act as one. An entry "Click" is found for "click" under
// Case::Ignore, but not under Case::Mind.
Ref<AudioPropertiesSO> FindEntry(std::optional<std::string_view> folderName, std::string_view name, Case nameCase) {
    // An absent folder name is not equal to "", so a search of all folders passes this test, while
    // an empty folder name finds nothing.
    if (name.empty() || folderName == "") return {};
    for (const Ref<AudioFoldersSO>& folder : AudioDatabase::AudioFolders()) {
        if (!folder || (folderName && !Strings::EqualsIgnoreCase(folder->DataName(), *folderName))) continue;
        for (const Ref<AudioPropertiesSO>& entry : folder->Audios()) {
            if (!entry) continue;
            if (nameCase == Case::Mind ? entry->DataName() == name
                                       : Strings::EqualsIgnoreCase(entry->DataName(), name)) {
                return entry;
            }
        }
    }
    return {};
}

}  // namespace

void AudioFoldersSO::Describe(Schema<AudioFoldersSO>& s) {
    s.Field("id", &AudioFoldersSO::id);
    s.Field("uniqueID", &AudioFoldersSO::uniqueID);
    s.Field("dataName", &AudioFoldersSO::dataName);
    s.Field("audios", &AudioFoldersSO::audios);
}

void AudioDatabase::Describe(Schema<AudioDatabase>& s) {
    s.Field("audioFolders", &AudioDatabase::audioFolders);
}

Ref<AudioDatabase> AudioDatabase::AssetInstance() {
    const ResourcesAssetPath& path = AudioManagerSystemPath::AudioDatabase;
    // While the load fails the slot stays empty, so the next access tries again.
    if (!*assetInstance) *assetInstance = Assets().Load<AudioDatabase>(path.AssetPathInResources);
    if (!*assetInstance) Log::Error("{} doesn't exist in {}", path.AssetName, path.AssetFullPath);
    return *assetInstance;
}

const std::vector<Ref<AudioFoldersSO>>& AudioDatabase::AudioFolders() {
    // The function returns a reference, so the empty list has to outlive the call.
    static const std::vector<Ref<AudioFoldersSO>> none;
    const Ref<AudioDatabase> database = AssetInstance();
    return database ? database->audioFolders : none;
}

// Builds a new list on each call. Null folders are skipped, but null entries are copied along, so
// callers must check each one.
std::vector<Ref<AudioPropertiesSO>> AudioDatabase::GetAllAudios() {
    std::vector<Ref<AudioPropertiesSO>> all;
    for (const Ref<AudioFoldersSO>& folder : AudioFolders()) {
        if (folder) all.insert(all.end(), folder->Audios().begin(), folder->Audios().end());
    }
    return all;
}

Ref<AudioPropertiesSO> AudioDatabase::GetAudioByAudioName(std::string_view name) {
    return FindEntry({}, name, Case::Ignore);
}

Ref<AudioPropertiesSO> AudioDatabase::GetAudioByFolderNameAndAudioName(std::string_view folder, std::string_view name) {
    return FindEntry(folder, name, Case::Ignore);
}

bool AudioDatabase::AudioExistsByName(std::string_view name) {
    return static_cast<bool>(FindEntry({}, name, Case::Mind));
}

bool AudioDatabase::AudioExistsByFolderAndAudioName(std::string_view folder, std::string_view name) {
    return static_cast<bool>(FindEntry(folder, name, Case::Mind));
}
