#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

/// A set of sounds that share one volume. It goes by its asset name.
class AudioMixerGroup : public Asset {
public:
    static constexpr float kSilentDecibels = -80;

    static void Describe(Schema<AudioMixerGroup>& s);

    /// What its sounds are multiplied by.
    float Gain() const;

    float decibels = 0;
};

/// The groups that sounds are routed to. Each exposes its volume in decibels as a parameter of the group's name.
class AudioMixer : public Asset {
public:
    /// The path of the mixer that interface sounds go through.
    static constexpr std::string_view kMainMixer = "Audio/Mixer";

    static void Describe(Schema<AudioMixer>& s);

    const std::vector<Ref<AudioMixerGroup>>& Groups() const { return groups; }
    Ref<AudioMixerGroup> InterfaceGroup() const { return interfaceGroup; }

    std::optional<float> GetFloat(std::string_view parameter) const;
    /// Does nothing when there is no such parameter.
    void SetFloat(std::string_view parameter, float decibels);

private:
    AudioMixerGroup* FindGroup(std::string_view name) const;

    std::vector<Ref<AudioMixerGroup>> groups;
    Ref<AudioMixerGroup> interfaceGroup;
};
