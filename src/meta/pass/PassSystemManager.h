#pragma once

#include "engine/scene/Component.h"

class PassData;

/// Finds the passes under "Data/" that are running, and announces what happens to them.
class PassSystemManager : public Component {
public:
    using PassDelegate = Event<Ref<PassData>>;
    using MultiPassDelegate = Event<const std::vector<Ref<PassData>>&>;

    static inline PerApp<PassDelegate> OnUnclaimedRewards;
    static inline PerApp<PassDelegate> OnPassProgressed;
    static inline PerApp<PassDelegate> OnPassLeveledUp;
    static inline PerApp<MultiPassDelegate> OnOldUnfinishedPasses;

    void InitializePasses() { LoadPasses(); }
    void LoadPasses();
    /// Announces each running pass that has a reward to claim.
    void CheckActivePasses() const;
    void AddProgressToPass(int amount, Ref<PassData> pass);
    /// Loads the passes again, and announces those that ran a month ago, were seen, and ended unfinished.
    void CheckUnfinishedPasses();

    std::vector<Ref<PassData>> ActivePasses;
};
