#pragma once

#include "engine/object/AppState.h"
#include "engine/scene/Component.h"

class Image;

/// A white flash over the screen for two frames, as a camera's shutter. The flash that became active last serves
/// everyone: `FlashEffect::Instance()`.
class FlashEffect : public Component {
public:
    static void Describe(Schema<FlashEffect>& s);

    /// Empty while there is none.
    static Ref<FlashEffect> Instance() { return *instance; }

    void OnCreate() override;
    void OnDestroyed() override;

    /// Starts the flash and returns at once.
    void MakeFlash();
    /// The whole flash, for callers to wait on.
    Routine MakeFlashCo();
    Routine DisableFlash();

private:
    static inline PerApp<Ref<FlashEffect>> instance;

    /// Its own image when unset.
    Ref<Image> spriteIMG;
};
