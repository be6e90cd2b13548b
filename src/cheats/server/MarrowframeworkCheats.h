#pragma once

#include "cheats/framework/CheatDefinition.h"

/// The framework's own cheats: the cheats popup, server cheats, the device's registration, snapshots, the touch
/// overlay, the privacy dialogs, the ad SDK's test suite and the language panel.
class MarrowframeworkCheats : public CheatDefinition {
public:
    static CheatClass Define();

    static void ShowCheatsPopup();
    static void RunCheat(std::string cheat, std::string parameter);
    static void SubscribeUser(std::string email);
    static void VerifyUser(std::string key);
    static void DownloadSnapshot(std::string key);
    static void ToggleTouchOverlay(bool withCross);
    static void OpenCCPAPopup();
    static void OpenGDPRPopup();
    static void OpenAdTestSuite();
    /// The panel that switches the language and the sample text's material, over the popups.
    static void OpenLocalizationTest();

    /// A tester's address, as the promo-code field checks it too: a local part without leading, trailing or doubled
    /// dots (or a quoted one), "@", and a domain with a dot. Case does not matter.
    static bool IsValidEmail(std::string_view text);

private:
    static void SetGDPRTracking(bool value);
    static void SetCCPATracking(bool value);
    static void QuitApp();
};
