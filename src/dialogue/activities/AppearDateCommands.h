#pragma once

// Commands on the saved window of time in which an activity may appear. An unknown activity or a missing variable is a
// fault, and changes nothing.

#include "dialogue/activities/DateTimeVariable.h"
#include "engine/flowchart/Command.h"
#include "narrative/activities/ActivityRef.h"

struct NDateRange;

/// Carries one end of an activity's window to or from a variable.
class AppearDateCommand : public Command {
public:
    static void Describe(Schema<AppearDateCommand>& s);

    int ActivityId() const { return activityId.id; }
    DateTimeVariable* SourceVariable() const { return sourceVariable.Get(); }

protected:
    NDateRange Window() const;
    void SetWindow(NDateRange window) const;

    ActivityRef activityId;
    VariableLink<DateTimeVariable> sourceVariable;
};

class GetActivityStartAppearDate final : public AppearDateCommand {
public:
    void OnEnter() override;
};

class GetActivityEndAppearDate final : public AppearDateCommand {
public:
    void OnEnter() override;
};

class SetActivityStartAppearDate final : public AppearDateCommand {
public:
    /// `Custom` takes the variable's date. `NeverAgain` also ends the activity's priority in its scene.
    enum class AppearMode { Always, Custom, NeverAgain };

    static void Describe(Schema<SetActivityStartAppearDate>& s);

    void OnEnter() override;

    bool ShowAlertDialog() const { return showAlertDialog; }

private:
    DateTime NewStart() const;

    AppearMode mode = AppearMode::Always;
    /// Notes in the preferences that the activity has news.
    bool showAlertDialog = true;
};

class SetActivityEndAppearDate final : public AppearDateCommand {
public:
    enum class AppearMode { Always, Custom };

    static void Describe(Schema<SetActivityEndAppearDate>& s);

    void OnEnter() override;

private:
    AppearMode mode = AppearMode::Always;
};

/// Takes away the windows that were set for some activities.
class ResetAppearDate final : public Command {
public:
    static void Describe(Schema<ResetAppearDate>& s);

    void OnEnter() override;

private:
    std::vector<ActivityRef> activityId;
};
