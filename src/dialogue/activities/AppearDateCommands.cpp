/*
 * Reads and changes the window of dates kept in an activity's exclusions. The getters copy one end
 * into the linked variable. The setters replace one end and write the whole window back, so the
 * other end has to be read first and handed on unchanged. `ResetAppearDate` works on a list and
 * goes through `NActivitiesAppearDates` instead.
 */
#include "dialogue/activities/AppearDateCommands.h"

#include "device/Preferences.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/availability/NActivitiesAppearDates.h"
#include "narrative/scenes/NSceneData.h"
#include "save/ValueText.h"

void AppearDateCommand::Describe(Schema<AppearDateCommand>& s) {
    s.Field("activityId", &AppearDateCommand::activityId).Required();
    s.Field("sourceVariable", &AppearDateCommand::sourceVariable);
}

NDateRange AppearDateCommand::Window() const {
    return activityId.Require().exclusions.AppearDateRange();
}

void AppearDateCommand::SetWindow(NDateRange window) const {
    activityId.Require().exclusions.SetAppearDateRange(window);
}

void GetActivityStartAppearDate::OnEnter() {
    sourceVariable->Apply(SetOperator::Assign, Window().startDate);
    Continue();
}

void GetActivityEndAppearDate::OnEnter() {
    sourceVariable->Apply(SetOperator::Assign, Window().endDate);
    Continue();
}

void SetActivityStartAppearDate::Describe(Schema<SetActivityStartAppearDate>& s) {
    s.Extends<AppearDateCommand>();
    s.Field("mode", &SetActivityStartAppearDate::mode);
    s.Field("showAlertDialog", &SetActivityStartAppearDate::showAlertDialog);
}

void SetActivityStartAppearDate::OnEnter() {
    SetWindow({NewStart(), Window().endDate});
    if (showAlertDialog) {
        // Both entries carry the activity's id in their key: for activity 12, "DialogAlert-12"
        // becomes 1 and "DialogAlertDate-12" becomes the earliest date.
        Prefs().SetInt(fmt::format("DialogAlert-{}", activityId.id), 1);
        Prefs().SetString(fmt::format("DialogAlertDate-{}", activityId.id), ValueText::From(DateTime::Min()).text);
    }
    if (mode == AppearMode::NeverAgain) {
        activityId.Require().Scene()->runtimeData.RemovePriorityActivities({activityId.id});
    }
    Continue();
}

DateTime SetActivityStartAppearDate::NewStart() const {
    if (mode == AppearMode::Custom) return sourceVariable->Value();
    // `Always` starts at the earliest date, so the start holds nothing back. `NeverAgain` starts
    // at the last one, which puts the window out of reach.
    return mode == AppearMode::Always ? DateTime::Min() : DateTime::Max();
}

void SetActivityEndAppearDate::Describe(Schema<SetActivityEndAppearDate>& s) {
    s.Extends<AppearDateCommand>();
    s.Field("mode", &SetActivityEndAppearDate::mode);
}

void SetActivityEndAppearDate::OnEnter() {
    // Without `Custom` the end is the last possible date, which leaves the window open. Only
    // `Custom` needs the linked variable.
    SetWindow({Window().startDate, mode == AppearMode::Custom ? sourceVariable->Value() : DateTime::Max()});
    Continue();
}

void ResetAppearDate::Describe(Schema<ResetAppearDate>& s) {
    s.Field("activityId", &ResetAppearDate::activityId);
}

void ResetAppearDate::OnEnter() {
    // Each entry is handled by its bare id, without looking the activity up. An empty list changes
    // nothing.
    for (const ActivityRef& activity : activityId) NActivitiesAppearDates::RemoveSetDate(activity.id, true);
    Continue();
}
