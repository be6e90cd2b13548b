#pragma once

#include "engine/scene/Component.h"

class Toggle;

/// Makes the `Toggle` on its object the player's switch for notifications.
class ToggleNotifications : public Component {
public:
    static void Describe(Schema<ToggleNotifications>& s);

    void OnCreate() override;
    void OnShown() override;

private:
    void OnToggleChange(bool value);
    void UpdateStatusObject() const;

    Ref<Toggle> _toggleBox;
    /// Optional, but they work only as a pair.
    Ref<GameObject> statusOn;
    Ref<GameObject> statusOff;
};
