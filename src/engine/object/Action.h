#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Schema.h"

/// A described method of one object.
struct BoundAction {
    Object* object;
    void* self;
    const ActionInfo* info;

    /// `argument` must be of the action's argument type; null passes a default one.
    void Invoke(const void* argument = nullptr) const;
};

/// The actions called `name`: the target's own and, for a scene object, those of its components.
std::vector<BoundAction> FindActions(Object& target, std::string_view name);

/// Calls every action that `FindActions` finds, and tells whether there was one.
bool CallAction(Object& target, std::string_view name, const Json& argument = {});

/// A call written in data: `"@Door.Open"`, or `{"call": "@Door.SetActive", "arg": true}`.
class ActionCall {
public:
    /// Does nothing when the target is gone. With no argument in the data, `value` is passed if its type fits.
    void Invoke(const void* value = nullptr, const std::type_info& valueType = typeid(void)) const;

private:
    friend struct Codec<ActionCall>;

    Ref<Object> target;
    const ActionInfo* action = nullptr;
    std::shared_ptr<void> argument;
};

template <>
struct Codec<ActionCall> {
    static void Read(ActionCall& call, const Json& json, Reader& reader);
    static Json Write(const ActionCall&) { return {}; }
    static void Copy(const ActionCall& from, ActionCall& to, const Remap& remap);
};

/// An event that data can wire to actions, as one call or a list. They run before the handlers added by code, and
/// `Clear` leaves them. A copy of the holder gets the wired calls but not the handlers.
template <class... Args>
class WiredEvent : public Event<Args...> {
    static_assert(sizeof...(Args) <= 1);

public:
    void Raise(Args... args) const {
        for (const ActionCall& call : calls) call.Invoke(&args..., typeid(Args)...);
        Event<Args...>::Raise(args...);
    }

private:
    friend struct Codec<WiredEvent>;

    std::vector<ActionCall> calls;
};

template <class... Args>
struct Codec<WiredEvent<Args...>> {
    using Calls = Codec<std::vector<ActionCall>>;

    static void Read(WiredEvent<Args...>& event, const Json& json, Reader& reader) {
        Calls::Read(event.calls, json.IsArray() ? json : Json(Json::Array(1, json)), reader);
    }
    static Json Write(const WiredEvent<Args...>&) { return {}; }
    static void Copy(const WiredEvent<Args...>& from, WiredEvent<Args...>& to, const Remap& remap) {
        Calls::Copy(from.calls, to.calls, remap);
    }
};
