#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "device/ShareSheet.h"
#include "engine/object/AppState.h"
#include "engine/object/Ref.h"

class Bitmap;
class CanvasGroup;

/// Opens the system's share sheet, and keeps the player's on/off setting of sharing.
class SocialShareState {
public:
    static constexpr std::string_view SOCIAL_SHARE_ENABLED_KEY = "SOCIAL_SHARE_ENABLED";
    /// The name of the attached picture.
    static constexpr std::string_view kFileName = "Image.png";

    /// Off until set: the first read stores 0 when nothing is stored.
    static bool socialShareEnabled();
    static void SetSocialShareEnabled(bool enabled);

    /// Shares `message` with the picture. When the sheet reports back, however it went, `toDisable` is hidden and
    /// `resultCallback` runs.
    static void ShareMedia(const std::string& message, const Bitmap& texture, Ref<CanvasGroup> toDisable,
                           Callback<ShareResult> resultCallback);

private:
    static inline PerApp<std::optional<bool>> _socialShareEnabled;
    static inline PerApp<Ref<CanvasGroup>> canvasToDisable;
};
