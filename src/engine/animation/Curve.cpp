/*
 * Reads curves from data and samples them at a given time. Bools, numbers, colours and lists all
 * become four numbers, so one interpolation serves them all. `Read` puts the keys in order of
 * time, which `KeyAt` relies on.
 */
#include "engine/animation/Curve.h"

namespace {

glm::vec4 NumbersOf(const Json& value) {
    if (value.IsBool()) return glm::vec4(value.AsBool() ? 1 : 0);
    if (value.IsNumber()) return glm::vec4(value.AsFloat());
    if (const auto color = Color::Parse(value.AsString())) return {color->r, color->g, color->b, color->a};

    // Components that the list lacks stay 1: [0.2, 0.4] gives (0.2, 0.4, 1, 1).
    glm::vec4 numbers(1);
    const int count = std::min(static_cast<int>(value.Items().size()), numbers.length());
    for (int i = 0; i < count; ++i) numbers[i] = value.Items()[i].AsFloat();
    return numbers;
}

}  // namespace

glm::vec4 Curve::Sample(float time, Ease ease) const {
    if (keys.empty()) return glm::vec4(0);
    const Key& from = KeyAt(time);
    // Holds the first value before the first key and the last one from the last key on, where
    // there is no next key to read.
    if (&from == &keys.back() || time <= from.time) return from.numbers;
    const Key& to = *(&from + 1);
    // The easing is that of the key being approached. Between keys at 1 and 3, time 2 gives 0.5
    // before easing.
    const float share = Eased(to.ease.value_or(ease), InverseLerp(from.time, to.time, time));
    return LerpUnclamped(from.numbers, to.numbers, share);
}

Color Curve::EvaluateColor(float time) const {
    const glm::vec4 numbers = Sample(time);
    return {numbers.x, numbers.y, numbers.z, numbers.w};
}

// Needs at least one key. Of keys with equal times the last is found, which makes a jump.
const Curve::Key& Curve::KeyAt(float time) const {
    std::size_t index = 0;
    while (index + 1 < keys.size() && keys[index + 1].time <= time) ++index;
    return keys[index];
}

void Codec<Curve>::Read(Curve& curve, const Json& json, Reader& reader) {
    curve.keys.clear();
    // A list that does not start with a list is one constant value, not keys.
    if (json.Items().empty() || !json.Items().front().IsArray()) {
        curve.keys.push_back({.numbers = NumbersOf(json), .value = json});
        return;
    }
    for (const Json& item : json.Items()) {
        const Json::Array& parts = item.Items();
        if (parts.size() < 2 || parts.size() > 3 || parts[0].AsFloat(-1) < curve.Length()) {
            reader.Expected(item, "[time, value] or [time, value, easing], in order of time");
            continue;
        }
        Curve::Key key{.time = parts[0].AsFloat(), .numbers = NumbersOf(parts[1]), .value = parts[1]};
        if (parts.size() == 3) Codec<std::optional<Ease>>::Read(key.ease, parts[2], reader);
        curve.keys.push_back(std::move(key));
    }
}
