#pragma once

#include <glm/vec4.hpp>

#include <optional>
#include <vector>

#include "engine/animation/Easing.h"
#include "engine/object/Codec.h"

/// A value over time. Data writes a constant, or keys: `[[0, 0.5], [0.3, 1, "OutBack"]]`. A key's easing shapes the way
/// to it from the key before. The first and the last value hold outside the keys.
class Curve {
public:
    struct Key {
        float time = 0;
        /// A number fills all four; a pair the first two; a colour is red, green, blue and alpha.
        glm::vec4 numbers{0};
        std::optional<Ease> ease;
        /// As written, for values that are no numbers.
        Json value;
    };

    Curve() = default;
    explicit Curve(float constant) : keys{{.numbers = glm::vec4(constant), .value = constant}} {}

    /// `ease` serves the keys that name none. A curve without keys gives 0.
    glm::vec4 Sample(float time, Ease ease = Ease::Linear) const;
    float Evaluate(float time) const { return Sample(time).x; }
    Color EvaluateColor(float time) const;
    /// The last key at or before `time`, else the first. There must be one.
    const Key& KeyAt(float time) const;

    const std::vector<Key>& Keys() const { return keys; }
    float Length() const { return keys.empty() ? 0 : keys.back().time; }

private:
    friend struct Codec<Curve>;

    std::vector<Key> keys;
};

template <>
struct Codec<Curve> : CopiedByValue<Curve> {
    static void Read(Curve& curve, const Json& json, Reader& reader);
    static Json Write(const Curve&) { return {}; }
};
