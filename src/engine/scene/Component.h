#pragma once

// The one engine header that a plain component needs.

#include "engine/Time.h"
#include "engine/base/Log.h"
#include "engine/object/Action.h"
#include "engine/object/AppState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

/// A behaviour of a scene object. Its constructor runs before it has an object or any fields; set up in `OnCreate`.
///
/// An exception out of a hook is logged as a fault, and the game goes on.
class Component : public Object {
public:
    // Each hook does nothing here: a component overrides only those it needs.
    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    /// Each time the component becomes both enabled and active, and each time it stops being so.
    virtual void OnShown() {}
    virtual void OnHidden() {}
    /// Once, before the first frame in which it is shown. In a loaded scene every `OnCreate` comes first.
    virtual void OnStart() {}
    /// After `OnHidden`, and only if `OnCreate` has run.
    virtual void OnDestroyed() {}

    /// While shown, in this order. Only components that override one are visited for it.
    virtual void FixedTick() {}
    virtual void Tick() {}
    virtual void AnimationTick() {}
    virtual void LateTick() {}

    /// Sent to the components of every active object.
    virtual void OnAppFocus(bool /*focus*/) {}
    virtual void OnAppPause(bool /*pause*/) {}
    virtual void OnAppQuit() {}

    GameObject& Owner() const { return *owner; }
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Between `OnShown` and `OnHidden`.
    bool IsShown() const { return shown; }

    template <class T>
    Ref<T> GetComponent() const {
        return owner->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Include include = Include::ActiveOnly) const {
        return owner->GetComponentInChildren<T>(include);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return owner->GetComponentInParent<T>();
    }

    /// Runs `routine` at once up to its first wait. It ends when the object is deactivated or destroyed, but not when
    /// the component is disabled. On an inactive object nothing is started.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }

    /// Calls after `seconds` of game time, even if the object is hidden by then, unless the component is destroyed.
    RoutineHandle CallAfter(double seconds, Callback<> callback);
    template <class Class>
    RoutineHandle CallAfter(double seconds, void (Class::*method)()) {
        return CallAfter(seconds, Callback<>(static_cast<Class*>(this), method));
    }
    void CancelDelayedCalls() { ++delayedCallEpoch; }

    /// Destroys this component and leaves its object.
    void RemoveFromOwner();
    /// What `Instantiate` does with a component.
    Object* CloneWithOwner(Ref<GameObject> parent, std::optional<Vec2> worldPosition) const;

private:
    friend class GameObject;
    friend class TreeBuilder;
    friend class World;

    enum class Stage : std::uint8_t { Asleep, Creating, Created, Started };

    /// Calls whichever of `OnCreate`, `OnShown` and `OnHidden` the flags now ask for.
    void Settle();
    void Farewell();
    void ReportFault(std::string_view hook, const std::exception& error) const;

    template <class... Args>
    void RunHook(std::string_view name, void (Component::*hook)(Args...), Args... args) {
        try {
            (this->*hook)(args...);
        } catch (const std::exception& error) {
            ReportFault(name, error);
        }
    }

    GameObject* owner = nullptr;
    std::uint32_t routineEpoch = 0;
    std::uint32_t delayedCallEpoch = 0;
    Stage stage = Stage::Asleep;
    bool enabled = true;
    bool shown = false;
    bool destroying = false;
    /// Whether the world's per-frame lists hold it.
    bool listed = false;
};
