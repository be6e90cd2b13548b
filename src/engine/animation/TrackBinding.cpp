/*
 * Ties a track to a field and writes the mixed result once a frame. The constructor finds the
 * field and picks a `Kind`, which decides how it is read, mixed and written. `Blend` gathers
 * tracks into `pose`, which `BeginPose` starts from the rest value, and `Commit` applies the fade
 * and writes. Stepped fields bypass `pose`: they remember a key and read its JSON straight into
 * the field.
 */
#include "engine/animation/TrackBinding.h"

#include "engine/assets/AssetStore.h"
#include "engine/scene/Component.h"

namespace {

/// The weight from which a layer decides a value that cannot be mixed.
constexpr float kDecidingWeight = 0.5f;

// Base types count as well, so a track may name a base class. The first match in component order
// wins.
Component* ComponentNamed(GameObject& object, std::string_view typeName) {
    for (const auto& component : object.OwnedComponents()) {
        for (const TypeInfo* type = &component->GetTypeInfo(); type; type = type->base) {
            if (type->name == typeName) return component.get();
        }
    }
    return nullptr;
}

// 0 marks a type that cannot be mixed, which `Bind` then treats as stepped.
int LanesOf(const BoundField& field) {
    if (field.As<float>()) return 1;
    if (field.As<Vec2>()) return 2;
    return field.As<Color>() ? 4 : 0;
}

// The value read is thrown away; what matters is that `reader` meets the key as a `T`.
template <class T>
void CheckKeyAs(const Json& value, Reader& reader) {
    T scratch{};
    Codec<T>::Read(scratch, value, reader);
}

}  // namespace

TrackBinding::TrackBinding(GameObject& animated, const Track& track) {
    const TrackTarget& target = track.target;
    if (GameObject* object = target.path.Resolve(animated)) {
        Object* found = object;
        if (!target.component.empty()) found = ComponentNamed(*object, target.component);
        if (found) Bind(*found, target.field);
    }
    // Still `Missing` if the path, the component or the field was not found.
    if (kind == Kind::Missing && !target.path.optional) {
        ReportProblem(track.place, fmt::format("the track \"{}\" has no target in {}", track.name, animated.Path()));
    }
}

void TrackBinding::Bind(Object& object, const std::string& fieldName) {
    const bool isComponent = dynamic_cast<Component*>(&object) != nullptr;
    field = FindField(object, fieldName);
    // These two names go through the object's setters instead of writing a field directly.
    if (fieldName == (isComponent ? "enabled" : "active")) {
        kind = isComponent ? Kind::Enabled : Kind::Active;
    } else if (!field.value) {
        return;
    } else if (LanesOf(field) > 0) {
        kind = Kind::Numbers;
        lanes = LanesOf(field);
    } else {
        kind = Kind::Stepped;
        // `steppedRest` points into the twin, so the twin must live as long as the binding.
        twin = object.GetTypeInfo().Create();
        steppedRest = FindField(*twin, fieldName).value;
    }
    holder = &object;
    // `Read` depends on `kind`, `lanes` and `holder`, so this comes last.
    if (kind != Kind::Stepped) rest = written = Read();
}

void TrackBinding::CheckKeys(const Track& track) const {
    if (kind == Kind::Missing) return;
    // A `Vec2` has lanes 0 and 1, so lane 2 is refused; a field with one lane takes no lane at
    // all.
    if (track.lane && (lanes == 1 || *track.lane >= lanes)) {
        return ReportProblem(track.place, fmt::format("the field of the track \"{}\" has no such part", track.name));
    }
    Reader reader(Assets());
    for (const Curve::Key& key : track.curve.Keys()) {
        if (kind == Kind::Stepped) {
            // The twin's field serves as scratch space. Run this before a stepped key is
            // committed, or the saved rest value is lost.
            field.ops->read(steppedRest, key.value, reader);
        } else if (kind != Kind::Numbers) {
            CheckKeyAs<bool>(key.value, reader);
        } else if (track.lane || lanes == 1) {
            CheckKeyAs<float>(key.value, reader);
        } else if (lanes == 2) {
            CheckKeyAs<Vec2>(key.value, reader);
        } else {
            CheckKeyAs<Color>(key.value, reader);
        }
    }
}

void TrackBinding::Blend(const Track& track, float time, Ease ease, float weight) {
    if (!holder || (kind != Kind::Numbers && weight < kDecidingWeight)) return;
    if (kind == Kind::Stepped) {
        // The last call of the frame wins. The pointer leads into the track's curve, which must
        // outlive it.
        posedKey = &track.curve.KeyAt(time).value;
        return;
    }
    BeginPose();
    glm::vec4 value = kind == Kind::Numbers ? track.curve.Sample(time, ease) : track.curve.KeyAt(time).numbers;
    if (track.blend == Track::Blend::Add) value += pose;
    if (track.blend == Track::Blend::Multiply) value *= pose;
    // Mixes from what earlier calls left in `pose`: with 10 there, an added 4 at weight 0.5 gives
    // 12.
    if (kind == Kind::Numbers && weight < 1) value = LerpUnclamped(pose, value, weight);
    if (track.lane) {
        pose[*track.lane] = value[*track.lane];
    } else {
        pose = value;
    }
}

void TrackBinding::BeginFade(float seconds) {
    if (!holder || kind != Kind::Numbers) return;
    fadeFrom = Read();
    fadeLeft = fadeLength = seconds;
}

void TrackBinding::Commit() {
    if (!holder) return;
    if (kind == Kind::Stepped) return CommitStepped();
    // A fade keeps the field driven even when nothing is blended, so it can glide back to rest.
    const bool wanted = posed || fadeLeft > 0;
    // Passes once more after the last driven frame; `pose` is then the rest value, and that is
    // written back.
    if (!std::exchange(driven, wanted) && !wanted) return;

    BeginPose();
    posed = false;
    // The share of the old value falls from 1 to 0: with a quarter of the fade left it is about
    // 0.15.
    if (fadeLeft > 0) pose = LerpUnclamped(pose, fadeFrom, Eased(Ease::InOutSine, fadeLeft / fadeLength));
    Write(pose);
}

void TrackBinding::BeginPose() {
    if (std::exchange(posed, true)) return;
    const glm::vec4 now = Read();
    for (int lane = 0; lane < lanes; ++lane) {
        // A lane that differs from what was last written was set by other code and becomes the new
        // rest. With rest 5 and written 8, finding 6 makes the rest 6, while finding 8 keeps 5.
        if (now[lane] != written[lane]) rest[lane] = now[lane];
    }
    pose = rest;
}

void TrackBinding::CommitStepped() {
    const Json* key = std::exchange(posedKey, nullptr);
    // Compares addresses, not contents, so a held key is read just once.
    if (key == writtenKey) return;
    // Only on the way from rest to a key does the field hold the value to save.
    if (!writtenKey) field.ops->copy(field.value, steppedRest, Remap());
    writtenKey = key;
    if (!key) return field.ops->copy(steppedRest, field.value, Remap());
    Reader reader(Assets());
    field.ops->read(field.value, *key, reader);
}

glm::vec4 TrackBinding::Read() const {
    if (kind == Kind::Active) return glm::vec4(static_cast<GameObject&>(*holder).ActiveSelf() ? 1 : 0);
    if (kind == Kind::Enabled) return glm::vec4(static_cast<Component&>(*holder).Enabled() ? 1 : 0);
    if (lanes == 1) return glm::vec4(*static_cast<float*>(field.value));
    if (lanes == 2) return {*static_cast<Vec2*>(field.value), 0, 0};
    const Color& color = *static_cast<Color*>(field.value);
    return {color.r, color.g, color.b, color.a};
}

void TrackBinding::Write(const glm::vec4& value) {
    // Stored before the setters below, whose hooks may run other code.
    written = value;
    if (kind == Kind::Active) {
        static_cast<GameObject&>(*holder).SetActive(value.x != 0);
    } else if (kind == Kind::Enabled) {
        static_cast<Component&>(*holder).SetEnabled(value.x != 0);
    } else if (lanes == 1) {
        *static_cast<float*>(field.value) = value.x;
    } else if (lanes == 2) {
        *static_cast<Vec2*>(field.value) = Vec2(value);
    } else {
        *static_cast<Color*>(field.value) = {value.x, value.y, value.z, value.w};
    }
}
