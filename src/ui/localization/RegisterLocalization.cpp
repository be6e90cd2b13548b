/*
 * Registers the localization components and, at startup, sets up the language from the saved
 * choice and the device's language, with the game's name as a global parameter for texts. Later
 * choices are written back to the preferences.
 */
#include "ui/localization/RegisterLocalization.h"

#include "device/DeviceFacts.h"
#include "device/Preferences.h"
#include "engine/assets/Registry.h"
#include "ui/localization/LanguageButton.h"
#include "ui/localization/LocalizationString.h"
#include "ui/localization/LocalizationTest.h"
#include "ui/localization/LocalizeMarrowText.h"
#include "ui/localization/LocalizedTittle.h"

namespace {

void StartLocalization() {
    Localization& localization = Localization::Get();
    if (const auto gameName = LoadGameName()) localization.SetGlobalParameter("GameName", *gameName);
    localization.Detect(Prefs().GetString(kSelectedLanguagePreference), Service<DeviceFacts>().language);
    // Added after `Detect`, so that a language picked by detection is not stored as if the player
    // had chosen it.
    localization.OnLanguageSelected.Add(
        [](const std::string& code) { Prefs().SetString(kSelectedLanguagePreference, code); });
}

}  // namespace

void RegisterLocalization(Registry& registry) {
    registry.Add<LocalizeMarrowTextCanvas, LocalizeMarrowTextWorld, LocalizeMarrowTextShape, LocalizeMarrowTextFont,
                 LocalizationString, LocalizedTittle, LocalizationTest, LanguageButton>();
    registry.AtStartup(StartLocalization);
}
