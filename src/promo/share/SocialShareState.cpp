/*
 * Caches the sharing setting in front of preferences, and sends a picture to the system's share
 * sheet as a PNG. The two halves are independent: `ShareMedia` does not consult the setting.
 */
#include "promo/share/SocialShareState.h"

#include "device/Preferences.h"
#include "engine/base/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/widgets/CanvasGroup.h"

bool SocialShareState::socialShareEnabled() {
    // Preferences are read once; later calls use the cache, which `SetSocialShareEnabled` keeps in
    // step. Only a stored 1 counts as on.
    if (!*_socialShareEnabled) {
        if (!Prefs().HasKey(SOCIAL_SHARE_ENABLED_KEY)) Prefs().SetInt(SOCIAL_SHARE_ENABLED_KEY, 0);
        *_socialShareEnabled = Prefs().GetInt(SOCIAL_SHARE_ENABLED_KEY) == 1;
    }
    return **_socialShareEnabled;
}

void SocialShareState::SetSocialShareEnabled(bool enabled) {
    *_socialShareEnabled = enabled;
    Prefs().SetInt(SOCIAL_SHARE_ENABLED_KEY, enabled ? 1 : 0);
}

void SocialShareState::ShareMedia(const std::string& message, const Bitmap& texture, Ref<CanvasGroup> toDisable,
                                  Callback<ShareResult> resultCallback) {
    Log::Info("ShareMedia");
    *canvasToDisable = toDisable;
    ShareContent content{.title = "", .text = message, .file = texture.EncodePng(), .fileName = std::string(kFileName)};
    Service<ShareSheet>().Share(std::move(content), [resultCallback](ShareResult result) {
        // Hidden before `resultCallback` runs, so the callback may show the group again.
        if (const Ref<CanvasGroup> group = *canvasToDisable) {
            group->alpha = 0;
            group->interactable = false;
        }
        if (resultCallback) resultCallback(result);
    });
}
