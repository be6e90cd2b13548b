#include "staff/decoration/TradingManagerUI.h"

void TradingManagerUI::CallToggleActivitiesEvent(FurnitureType furniture, ToggleableObject object) {
    if (ToggleActivities->HasHandlers()) ToggleActivities->Raise(furniture, object);
}

void TradingManagerUI::CallChangeToEditorViewEvent() {
    if (ChangeToEditorView->HasHandlers()) ChangeToEditorView->Raise();
}
