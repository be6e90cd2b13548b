#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/authoring/AssetPaths.h"
#include "ui/audio/AudioPropertiesSO.h"

/// Where the audio database is kept.
struct AudioManagerSystemPath {
    static inline const ResourcesAssetPath AudioDatabase{"AudioManager", "AudioDatabase", ".asset"};
    static constexpr std::string_view AudioManagerPath = "Assets/Resources/AudioManager/";
};

/// A named list of entries in the audio database.
class AudioFoldersSO : public Asset {
public:
    static void Describe(Schema<AudioFoldersSO>& s);

    int ID() const { return id; }
    const std::string& UniqueID() const { return uniqueID; }
    const std::string& DataName() const { return dataName; }
    const std::vector<Ref<AudioPropertiesSO>>& Audios() const { return audios; }

private:
    int id = 0;
    std::string uniqueID;
    std::string dataName;
    std::vector<Ref<AudioPropertiesSO>> audios;
};

/// Names every sound and piece of music. Searches give the first match, folders and entries in the order written.
class AudioDatabase : public Asset {
public:
    static void Describe(Schema<AudioDatabase>& s);

    /// When the asset is missing, every access logs an error and all searches find nothing.
    static Ref<AudioDatabase> AssetInstance();
    static const std::vector<Ref<AudioFoldersSO>>& AudioFolders();
    static const std::vector<Ref<AudioFoldersSO>>& GetAllFolders() { return AudioFolders(); }
    static std::vector<Ref<AudioPropertiesSO>> GetAllAudios();

    /// These ignore case.
    static Ref<AudioPropertiesSO> GetAudioByAudioName(std::string_view name);
    static Ref<AudioPropertiesSO> GetAudioByFolderNameAndAudioName(std::string_view folder, std::string_view name);
    /// These mind the case of the entry's name, though not of the folder's.
    static bool AudioExistsByName(std::string_view name);
    static bool AudioExistsByFolderAndAudioName(std::string_view folder, std::string_view name);

    /// Always false; it is the content check that finds an entry with no clip.
    static bool CheckAudioClipsReference() { return false; }

private:
    static inline PerApp<Ref<AudioDatabase>> assetInstance;

    std::vector<Ref<AudioFoldersSO>> audioFolders;
};
