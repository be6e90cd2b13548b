#pragma once

// Sets of clips that content may hold beside the audio database. The audio tool does not use them.

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioSource.h"
#include "ui/audio/ACollection.h"

class AudioCollection;

using StringAudioClipDictionary = std::map<std::string, Ref<AudioClip>, std::less<>>;
using StringAudioCollectionDictionary = std::map<std::string, Ref<AudioCollection>, std::less<>>;
/// Keyed by the names of `ACollectionType`.
using StringAudioSerializableDictionary = StringAudioCollectionDictionary;

/// Clips that share their settings. Each lookup gives nothing when there is no such clip.
class BaseAudioCollection : public Asset {
public:
    static void Describe(Schema<BaseAudioCollection>& s);

    Ref<AudioClip> operator[](int index) const;
    /// Any one of the clips, by chance.
    Ref<AudioClip> audioClip() const;
    Ref<AudioClip> clipByName(std::string_view name) const;

    ACollectionGroup audioGroup = ACollectionGroup::MUSIC;
    float volume = 1;
    float spatialBlend = 1;
    int priority = AudioSource::kDefaultPriority;

private:
    std::vector<Ref<AudioClip>> audioClips;
};

class AudioCollection : public BaseAudioCollection {};

/// A collection that also has clips under keys.
class MusicCollection : public BaseAudioCollection {
public:
    static void Describe(Schema<MusicCollection>& s);

    Ref<AudioClip> GetMusicByName(std::string_view name) const;

private:
    StringAudioClipDictionary musicCollection;
};

/// A scene's collections, by type and by key.
class AudioCollectionManager : public Component {
public:
    static void Describe(Schema<AudioCollectionManager>& s);

    Ref<AudioCollection> GetCollectionByName(ACollectionType type) const;
    Ref<AudioCollection> GetAudioFromCollection(std::string_view key) const;

private:
    StringAudioSerializableDictionary _audioCollection;
    StringAudioCollectionDictionary audioCollectionsDictionary;
};

/// A scene's music, by key.
class MusicCollectionManager : public Component {
public:
    static void Describe(Schema<MusicCollectionManager>& s);

    Ref<AudioClip> GetMusicByName(std::string_view name) const;

private:
    StringAudioClipDictionary _musicCollection;
};
