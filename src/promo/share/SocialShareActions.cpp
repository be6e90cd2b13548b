/*
 * Keeps one picture with its words so that an action without arguments can share it again.
 * `TryShareMedia` fills the holders and then calls `ShareMedia`, which reads nothing else; each
 * new try replaces the last, even with an empty picture.
 */
#include "promo/share/SocialShareActions.h"

#include "engine/base/Log.h"
#include "engine/object/Schema.h"
#include "engine/scene/GameObject.h"
#include "promo/share/SocialShareState.h"

void SocialShareActions::Describe(Schema<SocialShareActions>& s) {
    s.Field("ShareObjects", &SocialShareActions::ShareObjects);
    s.Field("DisableShareObjects", &SocialShareActions::DisableShareObjects);
    s.Action("ShareMedia", &SocialShareActions::ShareMedia);
}

void SocialShareActions::OnCreate() {
    if (!*instance) *instance = Ref<SocialShareActions>(this);
}

void SocialShareActions::OnDestroyed() {
    if (instance->Get() == this) *instance = {};
}

void SocialShareActions::TryShareMedia(const std::string& caption, const std::string& message, const Bitmap& texture) {
    Log::Info("TryShareMedia");
    captionHolder = caption;
    messageHolder = message;
    textureHolder = texture;
    ShareMedia();
}

void SocialShareActions::ShareMedia() {
    // True until the first `TryShareMedia`, and again after one that was given an empty picture.
    if (textureHolder.IsEmpty()) return Log::Warning("SocialShareActions: there is no picture to share");
    SocialShareState::ShareMedia(messageHolder, textureHolder, {}, {});
}

// The swap goes one way and does not depend on the share's result; nothing here reverses it.
void SocialShareActions::BFDScreenCallBack(const Bitmap&) {
    for (const Ref<GameObject>& object : DisableShareObjects) {
        if (object) object->SetActive(true);
    }
    for (const Ref<GameObject>& object : ShareObjects) {
        if (object) object->SetActive(false);
    }
}
