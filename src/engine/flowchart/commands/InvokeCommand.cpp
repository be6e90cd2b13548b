/*
 * Finds a component by type name and calls one of its actions by name. The content check looks
 * both names up among the registered types, not in the scene, so a missing component shows only
 * when the command runs.
 */
#include "engine/flowchart/commands/InvokeCommand.h"

#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Registry.h"

Ref<Component> FindComponentOfTypeNamed(std::string_view typeName) {
    for (const Include include : {Include::ActiveOnly, Include::Inactive}) {
        for (const Ref<Component>& component : FindObjectsOfType<Component>(include)) {
            // Climbs from the component's own type through its bases, so a base's name also finds
            // a subclass.
            for (const TypeInfo* type = &component->GetTypeInfo(); type; type = type->base) {
                if (type->name == typeName) return component;
            }
        }
    }
    return nullptr;
}

void CheckTypeHasAction(std::string_view typeName, std::string_view action, Place place, ContentCheck& check) {
    // An unknown type skips the loop and ends in the same problem as a missing action.
    for (const TypeInfo* type = Assets().Types().FindType(typeName); type; type = type->base) {
        if (std::ranges::find(type->actions, action, &ActionInfo::name) != type->actions.end()) return;
    }
    check.Problem(place, fmt::format("there is no type \"{}\" with an action \"{}\"", typeName, action));
}

void InvokeCommand::Describe(Schema<InvokeCommand>& s) {
    s.Field("method", &InvokeCommand::method).Required();
    s.Field("arg", &InvokeCommand::arg);
}

void InvokeCommand::OnEnter() {
    // The method is split at its first dot: "Door.Open" looks for a "Door" and calls "Open".
    const Ref<Component> target = FindComponentOfTypeNamed(TargetType());
    if (!target || !CallAction(*target, TargetAction(), arg))
        throw std::runtime_error(fmt::format("nothing in the scene answers to \"{}\"", method));
    Continue();
}

void InvokeCommand::CheckContent(ContentCheck& check) {
    CheckTypeHasAction(TargetType(), TargetAction(), DefinedAt(), check);
}
