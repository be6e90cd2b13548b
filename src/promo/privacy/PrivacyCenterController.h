#pragma once

#include "engine/scene/Component.h"

class Button;

/// Opens and closes the privacy centre.
class PrivacyCenterController {
public:
    enum class PopupOpenMode { Push, Present };

    static void OpenPrivacyCenter(PopupOpenMode mode);
    /// Undoes the last opening, in its mode.
    static void ClosePrivacyCenter();
    static void OnOptoutButton(bool trackingAllowed);
    static bool IsLandscape();

private:
    static inline PerApp<PopupOpenMode> openMode;
};

/// Makes a button open the privacy centre.
class PrivacyCenterHandler : public Component {
public:
    static void Describe(Schema<PrivacyCenterHandler>& s);

    void OnCreate() override;

private:
    Ref<Button> privacyCenterButton;
};
