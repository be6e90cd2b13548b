#pragma once

#include "engine/widgets/Control.h"

class ToggleGroup;

/// A switch, check box or tab: a tap flips it.
class Toggle : public Control, public PointerClickHandler {
public:
    static void Describe(Schema<Toggle>& s);

    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` only when the value differs, and after the rest of the group has gone off.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    void SetGroup(Ref<ToggleGroup> newGroup);

    void OnCreate() override;
    void OnPointerClick(const PointerEvent& event) override;

    WiredEvent<bool> onValueChanged;

private:
    void Set(bool value, bool notify);
    void ShowValue();

    bool isOn = false;
    Ref<GameObject> shownWhenOn;
    Ref<GameObject> shownWhenOff;
    Ref<ToggleGroup> group;
};

/// Keeps at most one of the toggles that name it on.
class ToggleGroup : public Component {
public:
    static void Describe(Schema<ToggleGroup>& s);

    /// Empty when all are off.
    Ref<Toggle> ActiveToggle() const;

    /// Lets a tap switch off the one that is on.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> toggles;
};
