#pragma once

#include <memory>

#include "engine/animation/AnimationClip.h"

/// One field of one object, found once, that an animator's tracks write.
///
/// A frame is any number of `Blend` calls and then one `Commit`. A field that nothing was blended into goes back to its
/// rest value, once, and is then left alone. The rest value is the authored one, or what other code last wrote.
class TrackBinding {
public:
    /// A target that does not exist gives a binding that does nothing, and a fault unless it is optional.
    TrackBinding(GameObject& animated, const Track& track);

    /// Reports keys that do not fit the field.
    void CheckKeys(const Track& track) const;

    void Blend(const Track& track, float time, Ease ease, float weight);
    /// Goes over from the present value to what is blended in the next `seconds`.
    void BeginFade(float seconds);
    void AdvanceFade(float seconds) { fadeLeft = std::max(fadeLeft - seconds, 0.0f); }
    /// Showing and hiding objects runs their hooks, which may do anything.
    void Commit();

private:
    enum class Kind { Missing, Numbers, Active, Enabled, Stepped };

    void Bind(Object& object, const std::string& fieldName);
    glm::vec4 Read() const;
    void Write(const glm::vec4& value);
    void BeginPose();
    void CommitStepped();

    Kind kind = Kind::Missing;
    Ref<Object> holder;
    BoundField field;
    int lanes = 1;
    bool posed = false;
    /// Whether the field holds something other than its rest value because of us.
    bool driven = false;
    glm::vec4 rest{0};
    glm::vec4 written{0};
    glm::vec4 pose{0};
    glm::vec4 fadeFrom{0};
    float fadeLeft = 0;
    float fadeLength = 0;

    const Json* posedKey = nullptr;
    const Json* writtenKey = nullptr;
    /// A blank twin of the holder, whose field keeps the rest value of a type that is not known here.
    std::unique_ptr<Object> twin;
    void* steppedRest = nullptr;
};
