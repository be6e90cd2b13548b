#pragma once

#include "core/tutorial/TutorialBlock.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

class DerivedVariables;

/// The tutorial's steps, and the entry to starting and finishing them. See docs/tutorial.md.
///
/// Its first use in a run clears every Triggered flag: a step that was running when the app stopped is not running now.
class TutorialManager : public Asset {
public:
    static constexpr std::string_view PathInResources = "Others/TutorialManager";

    static void Describe(Schema<TutorialManager>& s);
    /// Defines the two saved flags of every step, but for one that the table gives a GUID: that is defined by hand.
    static void DeriveVariables(DerivedVariables& variables);

    /// One with no steps, after an error, when the asset is missing.
    static TutorialManager& Instance();
    static std::map<TutorialKeys, TutorialBlock*> Blocks();
    /// Throws for a key that has no block, as does everything else that takes a key.
    static TutorialBlock& Block(TutorialKeys key);

    static bool GetState(TutorialKeys key, TutorialBlockStateType type);
    static void SetState(TutorialKeys key, TutorialBlockStateType type, bool value);
    static void Reset(TutorialKeys key);
    static bool CanTrigger(TutorialKeys key) { return Block(key).CanTrigger(); }
    static bool Triggered(TutorialKeys key) { return Block(key).Triggered(); }
    static bool Finished(TutorialKeys key) { return Block(key).Finished(); }
    static bool CanFinish(TutorialKeys key) { return Block(key).CanFinish(); }

    /// While another step is running it gives false, and tries again whenever that step finishes.
    static bool Trigger(TutorialKeys key, Callback<> onTrigger = {});
    static bool Finish(TutorialKeys key) { return Block(key).Finish(false); }
    static bool ForceFinish(TutorialKeys key) { return Block(key).Finish(true); }

    static bool AnyTriggered();
    static bool AnyFinished();
    static bool AreAllStepsFinished();
    /// Stops the running step with the lowest key, without finishing it. False when none is running.
    static bool CancelAnyTriggered();
    static void CleanAllNotTriggered();

    /// Null until a step finishes in this run.
    static const TutorialBlock* LastFinishedBlock() { return Instance().lastFinishedBlock; }
    static void UpdateLastFinishedBlock(const TutorialBlock& block) { Instance().lastFinishedBlock = &block; }

    void OnLoaded() override;
    void CheckContent(ContentCheck& check) override;

private:
    std::vector<TutorialBlock> blocks;
    const TutorialBlock* lastFinishedBlock = nullptr;
};

/// Keeps `TutorialManager::LastFinishedBlock` up to date. The manager puts it in the world on first use.
class TutorialManagerController : public Component {
public:
    static inline PerApp<Ref<TutorialManagerController>> Instance;

    static void CreateInstance();
    void OnCreate() override;
};
