#pragma once

#include "economy/records/SkinData.h"
#include "staff/furniture/RestaurantDecorationController.h"

/// The hub through which the decoration editor reaches every piece in the room: `KNGameManager::TradingUI()`. Its
/// events are the app's, so that pieces made and unmade with each restaurant find them without a manager at hand.
class TradingManagerUI : public Component {
public:
    using ToggleableObject = RestaurantDecorationController::ToggleableObject;
    using ToggleActivitiesHandler = Event<FurnitureType, ToggleableObject>;
    using ChangeToEditorViewHandler = Event<>;
    using EmployeesType = SkinJsonClass::EmployeesType;
    using SkinCharacterHandler = Event<EmployeesType>;

    /// What the decoration view shows: every piece of `furniture` (or of all kinds) shows `object`, and the others
    /// reset. Every piece and broken piece listens while it is shown.
    static inline PerApp<ToggleActivitiesHandler> ToggleActivities;
    /// The decoration transition has covered the screen, so the editor opens or closes now.
    static inline PerApp<ChangeToEditorViewHandler> ChangeToEditorView;
    /// The outfit of that kind of employee has changed: whoever wears it dresses again.
    static inline PerApp<SkinCharacterHandler> SkinCharacter;

    static void CallToggleActivitiesEvent(FurnitureType furniture, ToggleableObject object);
    static void CallChangeToEditorViewEvent();
    static void CallChangeSkinForCharacter(EmployeesType employee);
};
