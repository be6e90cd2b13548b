#pragma once

#include "engine/scene/Component.h"
#include "save/PersistentVariable.h"

class Button;
class Text;

/// Limits the videos that a store popup offers: "AD 2/3" on its video button, which locks when none are left and
/// opens again with the full count once the saved reload time has come.
class AdCounterInPopups : public Component {
public:
    static void Describe(Schema<AdCounterInPopups>& s);

    void OnShown() override;

    /// Counts `value` more videos watched (0 only shows the label), and locks the button when none are left.
    void UpdateLabel(int value);
    void ResetData();
    void SetActiveStatus(bool value);

    /// Never below 1, whatever the saved limit says.
    int Limit() const;
    int Left() const { return Limit() - adCounter.Value(); }

private:
    Routine WaitToReloadAds();

    int minutesToWait = 120;
    Ref<Button> button;
    Ref<Text> priceText;
    PersistentVariable<int> adCounter;
    PersistentVariable<int> adsLimit;
    PersistentVariable<DateTime> adsReloadTime;
    RoutineHandle reloading;
};
