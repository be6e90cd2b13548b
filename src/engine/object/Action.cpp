/*
 * Finds described methods by name and calls them, either at once through `CallAction` or later
 * through an `ActionCall` read from data. Both rest on `FindActions`, which pairs an object with
 * the action's description and a pointer of the type that the method expects. Arguments are built
 * and read by the operations stored in that description.
 */
#include "engine/object/Action.h"

#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/scene/Component.h"

namespace {

/// Every component has this action, whatever its `Describe` says.
const ActionInfo& SetEnabledAction() {
    static const ActionInfo action = [] {
        TypeInfo info;
        Schema<Component>(info).Action("SetEnabled", &Component::SetEnabled);
        return info.actions.front();
    }();
    return action;
}

// Searches from the object's own type up through its bases and stops at the first match, so a
// derived type's action hides a base's of the same name. `self` starts as the address of the whole
// object and is converted at each step, because a base may lie at another address.
void CollectOwn(Object& object, std::string_view name, std::vector<BoundAction>& found) {
    void* self = dynamic_cast<void*>(&object);
    for (const TypeInfo* type = &object.GetTypeInfo(); type; type = type->base) {
        const auto action = std::ranges::find(type->actions, name, &ActionInfo::name);
        if (action != type->actions.end()) return found.push_back({&object, self, &*action});
        if (type->base) self = type->toBase(self);
    }
    // Reached only if no type in the chain describes the name itself.
    if (name != SetEnabledAction().name) return;
    if (auto* component = dynamic_cast<Component*>(&object)) found.push_back({&object, component, &SetEnabledAction()});
}

std::shared_ptr<void> ReadArgument(const ActionInfo& action, const Json& json, Reader& reader) {
    if (json.IsNull()) return nullptr;
    if (!action.argumentOps) {
        reader.Problem(json, fmt::format("\"{}\" takes no argument", action.name));
        return nullptr;
    }
    std::shared_ptr<void> argument = action.makeArgument();
    action.argumentOps->read(argument.get(), json, reader);
    return argument;
}

}  // namespace

void BoundAction::Invoke(const void* argument) const {
    // Without an argument the action gets a default-made one, held here until the call returns; an
    // action that takes none gets null.
    const std::shared_ptr<void> fallback = !argument && info->makeArgument ? info->makeArgument() : nullptr;
    RunGuarded(info->name, [&] { info->invoke(self, info->method, argument ? argument : fallback.get()); });
}

std::vector<BoundAction> FindActions(Object& target, std::string_view name) {
    std::vector<BoundAction> found;
    CollectOwn(target, name, found);
    if (const auto* holder = dynamic_cast<GameObject*>(&target)) {
        for (const auto& component : holder->OwnedComponents()) CollectOwn(*component, name, found);
    }
    return found;
}

bool CallAction(Object& target, std::string_view name, const Json& argument) {
    const std::vector<BoundAction> actions = FindActions(target, name);
    Reader reader(Assets(), dynamic_cast<GameObject*>(&target));
    for (const BoundAction& action : actions) {
        // An earlier action in the list may have destroyed this object. The argument is read anew
        // for each action, as their argument types can differ.
        if (action.object->IsAlive()) action.Invoke(ReadArgument(*action.info, argument, reader).get());
    }
    return !actions.empty();
}

void ActionCall::Invoke(const void* value, const std::type_info& valueType) const {
    if (!target) return;
    // An argument from the data comes first. Otherwise `value` is passed only if its type is
    // exactly the action's: a bool event reaches a bool action, but an action taking a string gets
    // its default.
    const bool valueFits = action->argumentOps && *action->argumentOps->type == valueType;
    FindActions(*target, action->name).front().Invoke(argument ? argument.get() : valueFits ? value : nullptr);
}

void Codec<ActionCall>::Read(ActionCall& call, const Json& json, Reader& reader) {
    const std::string& text = (json.IsObject() ? json["call"] : json).AsString();
    // Split at the last dot: "@Door.Open" gives the reference "@Door" and the name "Open".
    const std::size_t dot = text.rfind('.');
    if (dot == std::string::npos) return reader.Expected(json, "a call such as \"@Door.Open\"");

    Json reference = text.substr(0, dot);
    reference.place = json.place;
    Object* target = reader.ReadReference(reference, TypeTest::For<Object>());
    if (!target) return;

    const std::string name = text.substr(dot + 1);
    const std::vector<BoundAction> actions = FindActions(*target, name);
    if (actions.empty()) {
        return reader.Problem(
            json, fmt::format("unknown action \"{}\"; expected one that {} describes", name, reference.Dump()));
    }
    // The target is narrowed to the object that has the action, perhaps a component of the one
    // named. Only the first match is wired, whereas `CallAction` calls them all.
    call.target = actions.front().object;
    call.action = actions.front().info;
    call.argument = ReadArgument(*call.action, json["arg"], reader);
}

void Codec<ActionCall>::Copy(const ActionCall& from, ActionCall& to, const Remap& remap) {
    Codec<Ref<Object>>::Copy(from.target, to.target, remap);
    to.action = from.action;
    // The copy gets an argument of its own, so that references inside it can be remapped without
    // touching the original.
    to.argument = from.argument ? from.action->makeArgument() : nullptr;
    if (to.argument) from.action->argumentOps->copy(from.argument.get(), to.argument.get(), remap);
}
