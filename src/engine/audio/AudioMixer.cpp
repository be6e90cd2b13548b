/*
 * Turns group levels in decibels into gains, and lets callers read or change a level by the
 * group's asset name.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

void AudioMixerGroup::Describe(Schema<AudioMixerGroup>& s) {
    s.Field("decibels", &AudioMixerGroup::decibels);
}

float AudioMixerGroup::Gain() const {
    // Every 20 decibels are a factor of ten: -20 gives 0.1 and 0 gives 1. At -80 and below the
    // gain is exactly 0.
    return decibels > kSilentDecibels ? std::pow(10.0f, decibels / 20) : 0;
}

void AudioMixer::Describe(Schema<AudioMixer>& s) {
    s.Field("groups", &AudioMixer::groups);
    s.Field("interfaceGroup", &AudioMixer::interfaceGroup);
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const AudioMixerGroup* group = FindGroup(parameter);
    return group ? std::optional(group->decibels) : std::nullopt;
}

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    if (AudioMixerGroup* group = FindGroup(parameter)) group->decibels = decibels;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const Ref<AudioMixerGroup>& group : groups) {
        // Empty entries are skipped, and of two groups with one name the first is taken.
        if (group && group->AssetName() == name) return group.Get();
    }
    return nullptr;
}
