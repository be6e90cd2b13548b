#pragma once

#include "ui/popups/ModalPopup.h"

/// The settings popup, which unlocks the HUD however it is closed.
class PopupSettingsManager : public ModalWithClosePopup {
public:
    void Close() override;
};
