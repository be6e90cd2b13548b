#pragma once

#include "engine/flowchart/Command.h"

/// A component of the scene whose type, or a base of it, has this name; one on an active object if there is any.
Ref<Component> FindComponentOfTypeNamed(std::string_view typeName);

/// Reports a type that is not registered, or that describes no such action.
void CheckTypeHasAction(std::string_view typeName, std::string_view action, Place place, ContentCheck& check);

/// Calls an action of a component of the scene, written "Type.Action". The lack of either is a fault.
class InvokeCommand final : public Command {
public:
    static void Describe(Schema<InvokeCommand>& s);

    void OnEnter() override;
    void CheckContent(ContentCheck& check) override;

private:
    std::string_view TargetType() const { return std::string_view(method).substr(0, method.find('.')); }
    std::string_view TargetAction() const { return std::string_view(method).substr(method.find('.') + 1); }

    std::string method;
    Json arg;
};
