/*
 * Flips toggles and keeps their groups to one that is on. Taps and both setters end in Set, which
 * changes the flag and the pictures, turns off the group's former active toggle and only then
 * raises the event. Toggles enter and leave the group's list themselves, through SetGroup.
 */
#include "engine/widgets/Toggle.h"

void Toggle::Describe(Schema<Toggle>& s) {
    s.Extends<Control>();
    s.Field("isOn", &Toggle::isOn);
    s.Field("shownWhenOn", &Toggle::shownWhenOn);
    s.Field("shownWhenOff", &Toggle::shownWhenOff);
    s.Field("group", &Toggle::group);
    s.Field("onValueChanged", &Toggle::onValueChanged);
    s.Action("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetGroup(Ref<ToggleGroup> newGroup) {
    // Leaving comes first, even when the group stays the same, as in OnCreate: otherwise
    // ActiveToggle below could find this very toggle and switch it off.
    if (group) std::erase(group->toggles, this);
    group = newGroup;
    if (!group) return;
    if (group->ActiveToggle()) SetIsOnWithoutNotify(false);
    std::erase(group->toggles, Ref<Toggle>());
    group->toggles.emplace_back(this);
}

void Toggle::OnCreate() {
    SetGroup(group);
    ShowValue();
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (!Accepts(event)) return;
    PlaySound();
    if (!isOn || !group || group->allowSwitchOff) SetIsOn(!isOn);
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn) return;
    // Looked up before isOn changes, since afterwards ActiveToggle could return this toggle
    // instead of the one to turn off.
    const Ref<Toggle> previous = value && group ? group->ActiveToggle() : nullptr;
    isOn = value;
    ShowValue();
    if (previous) previous->Set(false, notify);
    if (notify) onValueChanged.Raise(value);
}

void Toggle::ShowValue() {
    if (shownWhenOn) shownWhenOn->SetActive(isOn);
    if (shownWhenOff) shownWhenOff->SetActive(!isOn);
}

void ToggleGroup::Describe(Schema<ToggleGroup>& s) {
    s.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& toggle : toggles) {
        if (toggle && toggle->IsOn()) return toggle;
    }
    return nullptr;
}
