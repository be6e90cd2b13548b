#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "ui/audio/ACollection.h"

class Image;
class Slider;
class Sprite;

/// Makes the slider on its object a volume setting: the mixer follows at once, and the level is stored on release.
class AudioSliderControl : public Component, public PointerUpHandler {
public:
    static void Describe(Schema<AudioSliderControl>& s);

    void OnCreate() override;
    void OnPointerUp(const PointerEvent& event) override;
    virtual void OnSlideValueChange(float value);

private:
    float DecibelsAt(float value) const;
    void updateStatusIcon();

    /// Squares the slider's value, and drops to `offValue` at 0.
    bool useOptimizedVolume = false;
    ACollectionGroup _audioChannel = ACollectionGroup::MUSIC;
    /// Not applied: a change is heard at once.
    float fadeTime = 0;
    Ref<Image> statusImage;
    Ref<Sprite> onSprite;
    Ref<Sprite> offSprite;
    bool overrideColors = false;
    Color onColor;
    Color offColor;
    Ref<Slider> _slider;
    // Decibels.
    int offValue = -70;
    int minValue = -70;
    int maxValue = 0;
};
