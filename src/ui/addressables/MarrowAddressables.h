#pragma once

#include "engine/assets/AssetStore.h"
#include "engine/scene/Component.h"

class AudioClip;
class Sprite;

/// Names an asset without loading it. Data writes it as `{ "address": "icons/star" }`.
struct AssetReference {
    static void Describe(Schema<AssetReference>& s);

    std::string address;
};

/// One finished load. Releasing it lets go of the result; the store keeps the asset for others.
struct AssetLoadHandle {
    bool Succeeded() const { return static_cast<bool>(result); }
    void Release() { result = nullptr; }

    Ref<Object> result;
};

/// Loaders that answer in a later frame, as routines for the caller to start. An address is an asset's path; a label
/// and an atlas are each a folder or a bundle. A load that fails hands over none.
namespace MarrowAddressables {

template <class T>
using OnLoaded = Callback<Ref<T>>;
using OnClipLoaded = Callback<Ref<AudioClip>, AssetLoadHandle>;
template <class T>
using AssetList = std::optional<std::vector<Ref<T>>>;

/// An empty key cannot be looked up at all.
enum class KeyCheck { Failed, NoLocation, Found };
KeyCheck CheckKey(std::string_view key);

// These three check the key first, and log one that names nothing.
Routine LoadAddressableSceneObject(std::string location, OnLoaded<GameObject> callback);
Routine LoadAddressableSprite(std::string location, OnLoaded<Sprite> callback);
Routine LoadAddressableSpriteObject(std::string atlasLocation, std::string spriteName, OnLoaded<Sprite> callback);

Routine LoadAddressableAudioClip(std::string location, OnLoaded<AudioClip> callback);
Routine LoadAddressableAudioClip(std::string location, OnClipLoaded callback);
Routine LoadAddressableAudioClip(AssetReference clipRef, OnClipLoaded callback);
Routine LoadAssetReferenceSprite(AssetReference reference, OnLoaded<Sprite> callback);

/// Unlike the others, it never calls back for a key that names nothing.
template <class T>
Routine LoadAddressableType(std::string location, OnLoaded<T> callback) {
    Log::Info("LoadAddressableType, location: {}", location);
    co_await NextFrame{};
    const KeyCheck check = CheckKey(location);
    if (check == KeyCheck::NoLocation) Log::Error("LoadAddressableType, invalid key: {}", location);
    if (check == KeyCheck::Found) callback(Assets().Load<T>(location));
}

/// None, after an error, when no `T` has the label.
template <class T>
AssetList<T> LoadAddressablesByLabel(std::string_view labelString) {
    std::vector<Ref<T>> found;
    if (!labelString.empty()) found = Assets().LoadAll<T>(labelString);
    if (!found.empty()) return found;
    Log::Error("Error loading Addressable with label: {}", labelString);
    return std::nullopt;
}

template <class T>
Routine LoadAddressablesByLabelAsync(std::string labelString, Callback<AssetList<T>> onComplete) {
    co_await NextFrame{};
    onComplete(LoadAddressablesByLabel<T>(labelString));
}

}  // namespace MarrowAddressables
