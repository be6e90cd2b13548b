/*
 * Answers lookups of clips and collections by index, name, key or chance, from lists and maps that
 * data fills. The keyed lookups share one helper, and a miss gives an empty reference rather than
 * an error, so callers must test what they get.
 */
#include "ui/audio/AudioCollection.h"

#include "engine/App.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Random.h"

namespace {

template <class Map>
typename Map::mapped_type Lookup(const Map& map, std::string_view key) {
    // The maps compare with `std::less<>`, so the view is searched for without building a string.
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

}  // namespace

void BaseAudioCollection::Describe(Schema<BaseAudioCollection>& s) {
    s.Field("audioGroup", &BaseAudioCollection::audioGroup);
    s.Field("volume", &BaseAudioCollection::volume);
    s.Field("spatialBlend", &BaseAudioCollection::spatialBlend);
    s.Field("priority", &BaseAudioCollection::priority);
    s.Field("audioClips", &BaseAudioCollection::audioClips);
}

Ref<AudioClip> BaseAudioCollection::operator[](int index) const {
    // With three clips, 0 to 2 are valid, while -1 and 3 give nothing.
    return index >= 0 && index < std::ssize(audioClips) ? audioClips[index] : nullptr;
}

Ref<AudioClip> BaseAudioCollection::audioClip() const {
    return audioClips.empty() ? nullptr : Chance().Pick(audioClips);
}

Ref<AudioClip> BaseAudioCollection::clipByName(std::string_view name) const {
    for (const Ref<AudioClip>& clip : audioClips) {
        // Empty entries in the list are passed over, and the first of several clips with the same
        // name wins.
        if (clip && clip->AssetName() == name) return clip;
    }
    return {};
}

void MusicCollection::Describe(Schema<MusicCollection>& s) {
    // Brings in the base's fields, so one asset can hold both the plain list and the keyed clips.
    s.Extends<BaseAudioCollection>();
    s.Field("musicCollection", &MusicCollection::musicCollection);
}

Ref<AudioClip> MusicCollection::GetMusicByName(std::string_view name) const {
    return Lookup(musicCollection, name);
}

void AudioCollectionManager::Describe(Schema<AudioCollectionManager>& s) {
    s.Field("_audioCollection", &AudioCollectionManager::_audioCollection);
    s.Field("audioCollectionsDictionary", &AudioCollectionManager::audioCollectionsDictionary);
}

Ref<AudioCollection> AudioCollectionManager::GetCollectionByName(ACollectionType type) const {
    // The enum's name is the key, so `ACollectionType::SFX` looks up "SFX" and renaming a value
    // would orphan its data.
    return Lookup(_audioCollection, EnumName(type));
}

Ref<AudioCollection> AudioCollectionManager::GetAudioFromCollection(std::string_view key) const {
    return Lookup(audioCollectionsDictionary, key);
}

void MusicCollectionManager::Describe(Schema<MusicCollectionManager>& s) {
    s.Field("_musicCollection", &MusicCollectionManager::_musicCollection);
}

Ref<AudioClip> MusicCollectionManager::GetMusicByName(std::string_view name) const {
    return Lookup(_musicCollection, name);
}
