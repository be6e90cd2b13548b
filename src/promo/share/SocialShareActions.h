#pragma once

#include "engine/object/AppState.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"

/// Remembers the last picture shared, with its caption and text, so that it can be shared again; and swaps the
/// buttons around a share. The first one made serves everyone: `SocialShareActions::Instance()`.
class SocialShareActions : public Component {
public:
    static void Describe(Schema<SocialShareActions>& s);

    /// Empty while there is none.
    static Ref<SocialShareActions> Instance() { return *instance; }

    void OnCreate() override;
    void OnDestroyed() override;

    /// Keeps all three and shares `message` with the picture; the caption is not sent.
    void TryShareMedia(const std::string& caption, const std::string& message, const Bitmap& texture);
    /// Shares the kept message and picture again.
    void ShareMedia();
    /// Shows `DisableShareObjects` and hides `ShareObjects`. The picture plays no part.
    void BFDScreenCallBack(const Bitmap& screen);

    const std::string& Caption() const { return captionHolder; }

private:
    static inline PerApp<Ref<SocialShareActions>> instance;

    std::vector<Ref<GameObject>> ShareObjects;
    std::vector<Ref<GameObject>> DisableShareObjects;
    std::string captionHolder;
    std::string messageHolder;
    Bitmap textureHolder;
};
