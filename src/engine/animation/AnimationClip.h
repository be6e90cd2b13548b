#pragma once

#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/assets/Asset.h"

class GameObject;

/// How a clip names an object, starting from its animator's: the "Body/Head" of "Body/Head:rotation".
struct ClipPath {
    /// Takes the path and its colon, if there are any, off the front of `text`.
    static ClipPath TakeFrom(std::string_view& text);

    /// Each name is the shallowest object so called under the one before; ".." is the parent. Null when there is none.
    GameObject* Resolve(GameObject& from) const;
    bool operator==(const ClipPath&) const = default;

    std::vector<std::string> names;
    /// Written with a leading "?": the clip also suits objects that lack the target.
    bool optional = false;
};

/// A field that tracks write.
struct TrackTarget {
    bool operator==(const TrackTarget&) const = default;

    ClipPath path;
    /// Empty for a field of the object itself.
    std::string component;
    std::string field;
};

struct Track {
    enum class Blend { Replace, Add, Multiply };

    /// As written.
    std::string name;
    TrackTarget target;
    /// The one number of a pair or a colour that it keys; none for all of them.
    std::optional<int> lane;
    Blend blend = Blend::Replace;
    Curve curve;
    Place place;
};

/// A call of an action at a moment of a clip.
struct ClipEvent {
    float time = 0;
    ClipPath path;
    std::string action;
    Json argument;
    Place place;
};

template <>
struct Codec<std::vector<Track>> : CopiedByValue<std::vector<Track>> {
    static void Read(std::vector<Track>& tracks, const Json& json, Reader& reader);
    static Json Write(const std::vector<Track>&) { return {}; }
};

template <>
struct Codec<ClipEvent> : CopiedByValue<ClipEvent> {
    static void Read(ClipEvent& event, const Json& json, Reader& reader);
    static Json Write(const ClipEvent&) { return {}; }
};

/// A piece of motion: values over time, and calls on the way. docs/animation.md has the format.
class AnimationClip final : public Asset {
public:
    static void Describe(Schema<AnimationClip>& s);

    void OnLoaded() override;

    /// In seconds; at least up to the last key and event.
    float length = 0;
    bool loop = false;
    /// For the keys that name no easing.
    Ease ease = Ease::Linear;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<ClipEvent> events;
};
