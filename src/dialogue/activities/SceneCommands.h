#pragma once

// Commands on the loaded scene. None waits for the change that it starts.

#include "engine/flowchart/Command.h"
#include "narrative/activities/ActivityRef.h"

/// Forces activities to show, in the scene of the first of them.
class CallActivity final : public Command {
public:
    static void Describe(Schema<CallActivity>& s);

    void OnEnter() override;
    std::string GetSummary() const override;

    const std::vector<ActivityRef>& ActivityId() const { return _activityID; }
    bool KeepActivities() const { return _keepActivities; }

private:
    void ShowActivities() const;

    std::vector<ActivityRef> _activityID;
    /// Adds them to the loaded scene, in place of reloading it.
    bool _keepActivities = false;
};

/// Takes activities off the list of those that their scene was given without a reload, which would otherwise bring
/// them back at each entry until the hour changes. Those on the screen stay there.
class ForgetKeptActivities final : public Command {
public:
    static void Describe(Schema<ForgetKeptActivities>& s);

    void OnEnter() override;

private:
    std::vector<ActivityRef> activityId;
};

/// Changes to a scene, and may force activities into it.
class ChangeToScene final : public Command {
public:
    static void Describe(Schema<ChangeToScene>& s);

    void OnEnter() override;
    std::string GetSummary() const override;
    void CheckContent(ContentCheck& check) override;

private:
    int _sceneID = 0;
    std::vector<ActivityRef> _Activities;  // NOLINT(bugprone-reserved-identifier): the design names it so
};

/// Sets a variable to whether the loaded scene has an activity.
class CheckIfExistActivity final : public Command {
public:
    static void Describe(Schema<CheckIfExistActivity>& s);

    void OnEnter() override;

private:
    ActivityRef activityId;
    VariableLink<BooleanVariable> sourceVariable;
};

/// Lets an activity whose appear mode is `OnlyShowThis` take over from now on: every later scene change shows only it
/// and those that it links, until the wait activity is forgotten. It says nothing of changing the scene itself.
class OverwriteWaitActivity final : public Command {
public:
    static void Describe(Schema<OverwriteWaitActivity>& s);

    void OnEnter() override;
    void CheckContent(ContentCheck& check) override;

private:
    ActivityRef activityId;
    /// How long its appear window stays open.
    float hours = 1;
};

/// Forgets the wait activity, whichever it is.
class ResetOverwrittenWaitActivity final : public Command {
public:
    static void Describe(Schema<ResetOverwrittenWaitActivity>& s);

    void OnEnter() override;

private:
    /// A note for readers: the activity that the writer has in mind.
    ActivityRef activityId;
};
