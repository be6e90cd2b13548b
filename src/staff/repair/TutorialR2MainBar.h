#pragma once

#include "engine/scene/Component.h"
#include "save/PersistentVariable.h"

/// The hands and the mask of restaurant 2's lesson on its broken main bar, and its lock on decoration mode. Hand 0
/// leads to the decoration button and the bar's repair; hand 1 shows the way when the repair cannot be paid, and hand 2
/// points at the bar's price in decoration mode.
class TutorialR2MainBar : public Component {
public:
    static void Describe(Schema<TutorialR2MainBar>& s);
    /// Empty when the scene has none, as once the bar is repaired.
    static Ref<TutorialR2MainBar> Instance();

    /// Out of range does nothing.
    void SetHandActiveStatus(int index, bool status);
    void SetMaskStatus(bool status);
    /// The bar's repair was refused for want of money: the player may go and earn it.
    void RepairRefused();

    /// While set, and until restaurant 2's kitchen lesson is given, the decoration button refuses.
    bool LockDecoration = false;
    std::string MainBarVariable() const { return mainBarVariable.Value(); }
    /// The repair was refused.
    Event<> OnRepairRefused;

private:
    static inline PerApp<Ref<TutorialR2MainBar>> instance;

    std::vector<Ref<GameObject>> hands;
    Ref<GameObject> mask;
    PersistentVariable<std::string> mainBarVariable;
};
