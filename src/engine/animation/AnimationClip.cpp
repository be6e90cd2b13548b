/*
 * Reads animation clips from JSON and readies them for playing. Each track's key is text that is
 * consumed from the left: `ClipPath::TakeFrom` removes the object path, then `ParseProperty`
 * splits the rest into component, field and lane. Malformed tracks are dropped while reading,
 * malformed events in `OnLoaded`, which also sorts the events and settles the length.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/base/Strings.h"
#include "engine/scene/ShallowestNamed.h"

namespace {

/// A name for changing a field of the object from the value that it has anyway.
struct RelativeProperty {
    std::string_view name;
    std::string_view field;
    Track::Blend blend;
};

constexpr RelativeProperty kRelativeProperties[] = {
    {"offset", "position", Track::Blend::Add},
    {"turn", "rotation", Track::Blend::Add},
    {"stretch", "scale", Track::Blend::Multiply},
};

std::optional<int> LaneNamed(std::string_view name) {
    for (const std::string_view lanes : {"xy", "rgba"}) {
        // The position in the string is the lane, so "x" and "r" both give 0 and "b" gives 2. The
        // size test keeps a longer piece such as "xy" from passing as a lane.
        if (name.size() == 1 && Strings::Contains(lanes, name)) return static_cast<int>(lanes.find(name));
    }
    return std::nullopt;
}

/// Reads "[Component.]field[.lane]".
bool ParseProperty(std::string_view text, Track& track) {
    std::vector<std::string> parts = Strings::Split(text, '.');
    // A lone part is always a field, even if it is called "x". "Image.color.r" gives lane 0 and
    // leaves two parts, whereas three parts without a lane are refused below.
    if (parts.size() > 1) track.lane = LaneNamed(parts.back());
    if (track.lane) parts.pop_back();
    if (parts.size() > 2) return false;

    track.target.field = parts.back();
    if (parts.size() == 2) {
        track.target.component = parts.front();
    } else if (const auto relative = std::ranges::find(kRelativeProperties, parts.back(), &RelativeProperty::name);
               relative != std::end(kRelativeProperties)) {
        // Only a field of the object itself can have a relative name: "turn" becomes an added
        // "rotation", but after a component the name is kept as written.
        track.target.field = relative->field;
        track.blend = relative->blend;
    }
    return true;
}

}  // namespace

ClipPath ClipPath::TakeFrom(std::string_view& text) {
    ClipPath path{.optional = text.starts_with('?')};
    if (path.optional) text.remove_prefix(1);
    // "?Body/Head:rotation" gives an optional path of two names and leaves "rotation" in `text`.
    // Without a colon the path is empty and resolves to the starting object.
    if (const std::size_t colon = text.find(':'); colon != text.npos) {
        path.names = Strings::Split(text.substr(0, colon), '/', Strings::Empty::Drop);
        text.remove_prefix(colon + 1);
    }
    return path;
}

GameObject* ClipPath::Resolve(GameObject& from) const {
    GameObject* object = &from;
    for (const std::string& name : names) {
        if (name == "..") {
            object = object->Parent().Get();
        } else {
            const std::vector<GameObject*> found = ShallowestNamed(*object, name);
            object = found.empty() ? nullptr : found.front();
        }
        if (!object) break;
    }
    return object;
}

void Codec<std::vector<Track>>::Read(std::vector<Track>& tracks, const Json& json, Reader& reader) {
    if (!json.IsObject()) return reader.Expected(json, "an object of tracks");
    for (const auto& [name, keys] : json.Entries()) {
        Track& track = tracks.emplace_back();
        track.name = name;
        track.place = keys.place;
        std::string_view text = name;
        track.target.path = ClipPath::TakeFrom(text);
        Codec<Curve>::Read(track.curve, keys, reader);
        // Parsed after the curve has been read, so that problems in the keys are reported even
        // when the name is bad.
        const bool parsed = ParseProperty(text, track);
        if (!parsed) reader.Problem(keys, "expected a track such as \"Icon:Image.color\", found \"" + name + '"');
        // The track was added before it was known to be good, so it is taken off again here.
        // `track` dangles from then on.
        if (!parsed || track.curve.Keys().empty()) tracks.pop_back();
    }
}

void Codec<ClipEvent>::Read(ClipEvent& event, const Json& json, Reader& reader) {
    const Json::Array& parts = json.Items();
    // The fallback of -1 makes a time that is not a number fail the same test as a negative one.
    if (parts.size() < 2 || parts.size() > 3 || parts[0].AsFloat(-1) < 0 || !parts[1].IsString()) {
        return reader.Expected(json, "[time, action] or [time, action, argument]");
    }
    std::string_view text = parts[1].AsString();
    event.time = parts[0].AsFloat();
    event.path = ClipPath::TakeFrom(text);
    event.action = text;
    if (parts.size() == 3) event.argument = parts[2];
    event.place = json.place;
}

void AnimationClip::Describe(Schema<AnimationClip>& s) {
    s.Field("length", &AnimationClip::length);
    s.Field("loop", &AnimationClip::loop);
    s.Field("ease", &AnimationClip::ease);
    s.Field("tracks", &AnimationClip::tracks);
    s.Field("events", &AnimationClip::events);
}

void AnimationClip::OnLoaded() {
    // An event that could not be read is still in the list with no action, so it goes before it
    // can affect the length.
    std::erase_if(events, [](const ClipEvent& event) { return event.action.empty(); });
    // Stable, so events at the same time keep the order in which they were written. The length
    // below relies on the last event being the latest.
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
    // The length only ever grows: a written 1 with a last key at 1.5 becomes 1.5, while a written
    // 2 stays and leaves a pause at the end.
    for (const Track& track : tracks) length = std::max(length, track.curve.Length());
    if (!events.empty()) length = std::max(length, events.back().time);
    loop = loop && length > 0;
}
