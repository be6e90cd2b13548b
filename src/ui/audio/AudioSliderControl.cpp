/*
 * Ties a slider to one audio channel's volume and to an on/off icon. The channel's enum name is
 * the preference key, the same key that `ToolAudioManager::Init` reads. Slider changes go through
 * `OnSlideValueChange`, which converts the value to decibels for the hub's audio tool and
 * refreshes the icon, while storing waits for the pointer to be released.
 */
#include "ui/audio/AudioSliderControl.h"

#include "core/hub/Marrow.h"
#include "device/Preferences.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "ui/audio/ToolAudioManager.h"

void AudioSliderControl::Describe(Schema<AudioSliderControl>& s) {
    s.Field("useOptimizedVolume", &AudioSliderControl::useOptimizedVolume);
    s.Field("_audioChannel", &AudioSliderControl::_audioChannel);
    s.Field("fadeTime", &AudioSliderControl::fadeTime);
    s.Field("statusImage", &AudioSliderControl::statusImage);
    s.Field("onSprite", &AudioSliderControl::onSprite);
    s.Field("offSprite", &AudioSliderControl::offSprite);
    s.Field("overrideColors", &AudioSliderControl::overrideColors);
    s.Field("onColor", &AudioSliderControl::onColor);
    s.Field("offColor", &AudioSliderControl::offColor);
    s.Field("offValue", &AudioSliderControl::offValue);
    s.Field("minValue", &AudioSliderControl::minValue);
    s.Field("maxValue", &AudioSliderControl::maxValue);
}

void AudioSliderControl::OnCreate() {
    _slider = GetComponent<Slider>();
    if (_slider) {
        _slider->onValueChanged.Add(this, &AudioSliderControl::OnSlideValueChange);
        const std::string key = EnumName(_audioChannel);
        if (Prefs().HasKey(key)) {
            _slider->SetValue(Prefs().GetFloat(key));
        } else {
            // With nothing stored yet, the slider starts at 1, and what it then holds is written
            // back and sent to the mixer.
            _slider->SetValue(1);
            Prefs().SetFloat(key, _slider->Value());
            Log::Info("The value: {}", _slider->Value());
            OnSlideValueChange(_slider->Value());
        }
    }
    updateStatusIcon();
}

void AudioSliderControl::OnPointerUp(const PointerEvent&) {
    if (_slider) Prefs().SetFloat(EnumName(_audioChannel), _slider->Value());
}

void AudioSliderControl::OnSlideValueChange(float value) {
    if (const Ref<ToolAudioManager> audio = Marrow::AudioManager()) {
        audio->SetVolumeLevelForTrack(_audioChannel, DecibelsAt(value));
    }
    // The icon is refreshed even when the hub has no audio tool.
    updateStatusIcon();
}

float AudioSliderControl::DecibelsAt(float value) const {
    if (useOptimizedVolume && value == 0) return static_cast<float>(offValue);
    // With the default range of -70 to 0, a value of 0.5 gives -35 dB; squared it is 0.25, which
    // gives -52.5 dB.
    return Lerp(static_cast<float>(minValue), static_cast<float>(maxValue), useOptimizedVolume ? value * value : value);
}

void AudioSliderControl::updateStatusIcon() {
    if (!statusImage || !onSprite || !offSprite) return;
    // Without a slider the icon counts as on.
    const bool isOn = !_slider || _slider->Value() != 0;
    statusImage->sprite = isOn ? onSprite : offSprite;
    if (overrideColors) statusImage->color = isOn ? onColor : offColor;
}
