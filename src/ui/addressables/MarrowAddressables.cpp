/*
 * Loads assets for callers that expect an answer in a later frame: each routine waits one frame,
 * loads from the store and then calls back once. Scene objects and sprites named by string have
 * their key checked first, while clips and asset references go straight to the store. Arguments
 * are taken by value because a routine outlives the call that made it.
 */
#include "ui/addressables/MarrowAddressables.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

void AssetReference::Describe(Schema<AssetReference>& s) {
    s.Field("address", &AssetReference::address).Names("asset");
}

namespace MarrowAddressables {
namespace {

bool Validate(std::string_view loader, std::string_view key) {
    const KeyCheck check = CheckKey(key);
    if (check == KeyCheck::Failed) Log::Error("{}, can't validate key: {}", loader, key);
    if (check == KeyCheck::NoLocation) Log::Error("{}, invalid key: {}", loader, key);
    return check == KeyCheck::Found;
}

void HandOverClip(std::string_view address, const OnClipLoaded& callback) {
    // The clip goes out twice, once plainly and once in the handle, so a failed load also gives a
    // handle whose `Succeeded` is false.
    const Ref<AudioClip> clip = Assets().Load<AudioClip>(address);
    callback(clip, {clip});
}

}  // namespace

KeyCheck CheckKey(std::string_view key) {
    if (key.empty()) return KeyCheck::Failed;
    // A key is found if it names an asset or if anything lies under it, so folders pass as well.
    return Assets().Find(key) || !Assets().PathsUnder(key).empty() ? KeyCheck::Found : KeyCheck::NoLocation;
}

Routine LoadAddressableSceneObject(std::string location, OnLoaded<GameObject> callback) {
    Log::Info("LoadAddressableSceneObject, location: {}", location);
    co_await NextFrame{};
    callback(Validate("LoadAddressableSceneObject", location) ? Assets().Load<GameObject>(location) : nullptr);
}

Routine LoadAddressableSprite(std::string location, OnLoaded<Sprite> callback) {
    Log::Info("LoadAddressableSprite, location: {}", location);
    co_await NextFrame{};
    // An empty location is turned away before `Validate`, so it hands over none without logging an
    // error.
    const bool isValid = !location.empty() && Validate("LoadAddressableSprite", location);
    callback(isValid ? Assets().Load<Sprite>(location) : nullptr);
}

Routine LoadAddressableSpriteObject(std::string atlasLocation, std::string spriteName, OnLoaded<Sprite> callback) {
    Log::Info("LoadAddressableSpriteObject, atlas: {}, sprite: {}", atlasLocation, spriteName);
    co_await NextFrame{};
    // Only the atlas is checked; the sprite is then loaded by joined path, "icons" and "star"
    // giving "icons/star".
    const bool isValid = Validate("LoadAddressableSpriteObject", atlasLocation);
    callback(isValid ? Assets().Load<Sprite>(atlasLocation + "/" + spriteName) : nullptr);
}

Routine LoadAddressableAudioClip(std::string location, OnLoaded<AudioClip> callback) {
    // The lambda copies the callback, as it runs after this function has returned. Its declared
    // type picks the overload that passes a handle.
    const OnClipLoaded withoutHandle = [callback](Ref<AudioClip> clip, AssetLoadHandle) { callback(clip); };
    return LoadAddressableAudioClip(std::move(location), withoutHandle);
}

Routine LoadAddressableAudioClip(std::string location, OnClipLoaded callback) {
    Log::Info("LoadAddressableAudioClip, location: {}", location);
    co_await NextFrame{};
    HandOverClip(location, callback);
}

Routine LoadAddressableAudioClip(AssetReference clipRef, OnClipLoaded callback) {
    co_await NextFrame{};
    Log::Info("LoadAddressableAudioClipReference, location: {}", clipRef.address);
    HandOverClip(clipRef.address, callback);
}

Routine LoadAssetReferenceSprite(AssetReference reference, OnLoaded<Sprite> callback) {
    co_await NextFrame{};
    callback(Assets().Load<Sprite>(reference.address));
}

}  // namespace MarrowAddressables
