#pragma once

#include "economy/progress/Quest.h"

/// The task list's state, as the features that report deeds may ask it. The quest manager implements it, and the
/// game manager provides it: `SceneManagers::Get<TaskList>()`, empty in a scene without one.
class TaskList {
public:
    virtual bool IsThereTasksActive() const = 0;
    /// Whether the active task of that kind is done and waits to be redeemed.
    virtual bool IsActiveQuestComplete(const Quest& questId) const = 0;

protected:
    ~TaskList() = default;
};
