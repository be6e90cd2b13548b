/*
 * Passes calls on to the app-wide events, raising each only if something listens. The calls are
 * static, so the caller needs no instance, and without listeners nothing is raised.
 */
#include "staff/decoration/TradingManagerUI.h"

#include "engine/object/Codec.h"

void TradingManagerUI::CallToggleActivitiesEvent(FurnitureType furniture, ToggleableObject object) {
    if (ToggleActivities->HasHandlers()) ToggleActivities->Raise(furniture, object);
}

void TradingManagerUI::CallChangeToEditorViewEvent() {
    if (ChangeToEditorView->HasHandlers()) ChangeToEditorView->Raise();
}

void TradingManagerUI::CallChangeSkinForCharacter(EmployeesType employee) {
    Log::Info(" - CallChangeSkinForCharacter, employee: {}", EnumName(employee));
    if (SkinCharacter->HasHandlers()) SkinCharacter->Raise(employee);
}
