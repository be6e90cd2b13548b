#pragma once

#include "core/tutorial/TutorialKeys.h"
#include "engine/base/Guid.h"
#include "engine/object/Event.h"
#include "engine/object/Schema.h"

struct VariableRev;

enum class TutorialBlockStateType { Triggered, Finished };

/// One step of the tutorial: not started, running (Triggered) or done (Finished). Both flags are saved.
class TutorialBlock {
public:
    /// One saved flag. Every read and write goes to the save store.
    struct State {
        static void Describe(Schema<State>& s);

        /// A state that has no GUID gets the one that follows from its name.
        void Initialize(TutorialBlockStateType newType, int blockId);
        /// Its name in the collection "Tutorial", such as "Finished_4070".
        std::string SaveKey() const;
        explicit operator bool() const;
        void Set(bool value) const;

        TutorialBlockStateType type = TutorialBlockStateType::Triggered;
        int id = 0;
        Guid guid;
    };

    static void Describe(Schema<TutorialBlock>& s);

    /// Completes a block that data has given only its key: its id, its states and its place in the list.
    /// Returns the definitions of its two saved variables.
    std::vector<VariableRev> Initialize(int blockIndex);
    /// Brings the key and both states in line with the id.
    void ValidateKey();

    bool Triggered() const { return static_cast<bool>(triggeredState); }
    void SetTriggered(bool value) { triggeredState.Set(value); }
    bool Finished() const { return static_cast<bool>(finishedState); }
    void SetFinished(bool value) { finishedState.Set(value); }
    bool CanTrigger() const;
    bool CanFinish() const { return Triggered() && !Finished(); }

    /// Starts it if it can, whatever else is running. `onStarted` runs before `onTrigger`.
    bool Trigger(const Callback<>& onStarted = {});
    /// With `force` it finishes from any state, and raises `onFinish` even when it was finished already.
    bool Finish(bool force = false);

    int id = 0;
    /// Its place in the list, from 1.
    int order = 0;
    std::string name;
    TutorialKeys key = TutorialKeys::None;
    /// The step that must be finished before this one can start.
    TutorialKeys blockFinishedForTrigger = TutorialKeys::None;
    Event<> onTrigger;
    Event<> onFinish;
    State triggeredState;
    State finishedState;
};
