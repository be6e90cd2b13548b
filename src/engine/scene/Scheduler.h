#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

/// What a started routine belongs to. It ends when the owner is destroyed or the owner's counter moves on, which lets a
/// component stop all of its routines without keeping a list of them.
struct RoutineOwner {
    ObjectId id;
    const std::uint32_t* epoch = nullptr;
};

/// Resumes the started routines, in the order of starting.
class Scheduler {
public:
    enum class Moment { Update, FixedStep, EndOfFrame };

    /// Runs `routine` up to its first wait.
    RoutineHandle Start(Routine routine, RoutineOwner owner = {});
    void Resume(Moment moment);
    /// Frees the routines that have ended. Never call it from a routine.
    void Sweep();
    /// The routines started and not yet swept.
    std::size_t Count() const { return tasks.size(); }

private:
    std::vector<std::shared_ptr<RoutineTask>> tasks;
};
