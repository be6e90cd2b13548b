#pragma once

// The one engine header that a plain component needs.

#include "engine/Time.h"
#include "engine/base/Log.h"
#include "engine/object/Action.h"
#include "engine/object/AppState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

/// The class of a pointer to a member.
template <class>
struct MemberOf;
template <class Member, class Owner>
struct MemberOf<Member Owner::*> {
    using Class = Owner;
};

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

    /// Puts `handler` on `event` each time this is shown and takes it off each time it is hidden, so that it hears
    /// the event only while shown; a raise under way when it hides passes it by. `handler` is a method of this
    /// component or a callable. Call it once, in `OnCreate` say: it lasts until this is destroyed.
    template <class... Args, class Handler>
    void ListenWhileShown(Event<Args...>& event, Handler handler) {
        Callback<Args...> owned = Own<Args...>(std::move(handler));
        Listen(Span::Shown, event, Callback<Args...>(this, [this, owned](Args... args) {
                   if (shown) owned(std::forward<Args>(args)...);
               }));
    }
    /// Puts `handler` on `event` now, hidden or not, and takes it off when this is destroyed.
    template <class... Args, class Handler>
    void ListenWhileAlive(Event<Args...>& event, Handler handler) {
        Listen(Span::Alive, event, Own<Args...>(std::move(handler)));
    }
    /// Puts `handler` on `event` now, and takes it off for good the next time this is hidden, or when it is
    /// destroyed: for an event that the component finds as it is shown, or that only exists from some moment on. Call
    /// it again for each showing.
    template <class... Args, class Handler>
    void ListenUntilHidden(Event<Args...>& event, Handler handler) {
        Listen(Span::UntilHidden, event, Own<Args...>(std::move(handler)));
    }

    /// Destroys this component and leaves its object.
    void RemoveFromOwner();
    /// What `Instantiate` does with a component.
    Object* CloneWithOwner(Ref<GameObject> parent, std::optional<Vec2> worldPosition) const;

private:
    friend class GameObject;
    friend class TreeBuilder;
    friend class World;

    enum class Stage : std::uint8_t { Asleep, Creating, Created, Started };
    /// How long a handler given to `ListenWhileShown`, `ListenWhileAlive` or `ListenUntilHidden` stays on its event.
    enum class Span : std::uint8_t { Shown, Alive, UntilHidden };
    struct Listening {
        Span span;
        std::unique_ptr<Subscription> subscription;
    };

    template <class... Args, class Handler>
    Callback<Args...> Own(Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return Callback<Args...>(static_cast<typename MemberOf<Handler>::Class*>(this), handler);
        } else {
            return Callback<Args...>(this, std::move(handler));
        }
    }
    template <class... Args>
    void Listen(Span span, Event<Args...>& event, Callback<Args...> handler) {
        if (destroying) return;
        // Events that have gone, such as an advert's that was replaced, are forgotten.
        std::erase_if(listening, [](const Listening& old) { return old.subscription->EventIsGone(); });
        Subscription& added =
            *listening.emplace_back(span, std::make_unique<Subscription>(event, std::move(handler))).subscription;
        if (span != Span::Shown || shown) added.PutOn();
    }
    /// Puts the handlers that go with being shown on their events, or takes them off.
    void FollowShown();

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
    std::vector<Listening> listening;
    std::uint32_t routineEpoch = 0;
    std::uint32_t delayedCallEpoch = 0;
    Stage stage = Stage::Asleep;
    bool enabled = true;
    bool shown = false;
    bool destroying = false;
    /// Whether the world's per-frame lists hold it.
    bool listed = false;
};
