/*
 * Keeps a toggle and the notification switch in step. Each showing copies the switch into the
 * toggle, and each change of the toggle registers or unregisters notifications. Both paths end by
 * redrawing the status objects from the toggle's own state.
 */
#include "services/notifications/ToggleNotifications.h"

#include "engine/base/NumberText.h"
#include "engine/widgets/Toggle.h"
#include "services/notifications/NotificationManager.h"

void ToggleNotifications::Describe(Schema<ToggleNotifications>& s) {
    s.Field("statusOn", &ToggleNotifications::statusOn);
    s.Field("statusOff", &ToggleNotifications::statusOff);
}

void ToggleNotifications::OnCreate() {
    _toggleBox = GetComponent<Toggle>();
    _toggleBox->onValueChanged.Add(this, &ToggleNotifications::OnToggleChange);
}

void ToggleNotifications::OnShown() {
    _toggleBox->SetIsOn(NotificationManager::IsSwitchedOn());
    UpdateStatusObject();
}

void ToggleNotifications::OnToggleChange(bool value) {
    Log::Info("Toggle value : {}", NumberText::FromBool(value));
    if (value) {
        NotificationManager::RegisterNotificationTypes();
    } else {
        NotificationManager::UnRegisterFromNotifications();
    }
    UpdateStatusObject();
}

void ToggleNotifications::UpdateStatusObject() const {
    // With either object missing neither is touched, so the one that exists keeps whatever active
    // state it had.
    if (!statusOn || !statusOff) return;
    statusOn->SetActive(_toggleBox->IsOn());
    statusOff->SetActive(!_toggleBox->IsOn());
}
