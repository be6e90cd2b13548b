#pragma once

#include "narrative/activities/NActivityData.h"
#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneData.h"
#include "narrative/scenes/NSceneManager.h"
#include "support/PlayTest.h"

/// A bare game scene over two narrative scenes whose activities the test writes.
class NarrativePlay : public PlayTest {
protected:
    /// Adds an activity to the scene of its id. `exclusions` and `fields` are JSON members, without braces.
    void Add(int id, std::string_view exclusions = {}, std::string_view fields = {});
    /// The same for a character activity: `AddCharacter(1001, {"Mira"})`.
    void AddCharacter(int id, std::vector<std::string> names, std::string_view exclusions = {});
    /// Adds activities that each appear by an even chance.
    void AddCoinTosses(int firstId, int count);
    /// Launches, with no narrative scene loaded yet.
    void Start();

    static NActivityData& Activity(int id);
    static NSceneRuntimeData& Saved(int sceneId);
    /// The ids of the running activities, in order of creation.
    static ActivityIds Shown();
    /// These change the scene at once, and give what it shows.
    static ActivityIds Enter(int sceneId, ActivityIds forced = {});
    static ActivityIds Reload(ActivityIds forced = {});

    /// Further fields of scenes 1 and 2.
    Json sceneFields[2] = {Json::Object(), Json::Object()};

private:
    Json activities[2] = {Json::Array(), Json::Array()};
};
