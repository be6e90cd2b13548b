/*
 * Runs the cheats popup by switching between sections, showing their results and storing the menu
 * switch. `OnCreate` collects the sections and subscribes to their results, and `OnStart` fills
 * the dropdown from them and opens the first. From then on a dropdown change swaps the visible
 * section, and a section's report travels through its event to the result line.
 */
#include "cheats/popup/CheatsController.h"

#include "cheats/popup/CheatsUISection.h"
#include "cheats/server/CheatsManager.h"
#include "core/hub/Marrow.h"
#include "device/DeviceFacts.h"
#include "device/Preferences.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

namespace {

constexpr std::string_view kResultPrefix = "Cheat Result: ";

}  // namespace

void CheatsController::Describe(Schema<CheatsController>& s) {
    s.Field("sectionsDropdown", &CheatsController::sectionsDropdown).Required();
    s.Field("resultText", &CheatsController::resultText).Required();
    s.Field("ShowOnMenu", &CheatsController::ShowOnMenu);
}

void CheatsController::OnCreate() {
    sectionsDropdown->onValueChanged.Add(this, &CheatsController::OnSectionDropdownChanged);
    if (ShowOnMenu) {
        // Set before subscribing, so that showing the stored state is not taken for the tester's choice.
        ShowOnMenu->SetIsOnWithoutNotify(Prefs().HasKey(CheatsManager::kMenuKey));
        ShowOnMenu->onValueChanged.Add(this, &CheatsController::OnMenuToggleChanged);
    }
    // Inactive objects must be included, since a section is hidden by deactivating its object and
    // would otherwise be missed.
    sections = Owner().GetComponentsInChildren<CheatsUISection>(Include::Inactive);
    for (const Ref<CheatsUISection>& section : sections) {
        section->onResultChanged.Add(this, &CheatsController::OnSectionResultChanged);
    }
}

void CheatsController::OnStart() {
    // The dropdown's index is used directly as an index into `sections`, so the options have to be
    // added in that order.
    for (const Ref<CheatsUISection>& section : sections) sectionsDropdown->AddOption(section->Name());
    // Choosing the option that is already chosen raises nothing, so the first section is opened by hand.
    if (!lastOpenedSection && !sections.empty()) {
        sectionsDropdown->SetValueWithoutNotify(0);
        OnSectionDropdownChanged(0);
    }
}

void CheatsController::OnShown() {
    Log::Info("Open");
    if (OnShow->HasHandlers()) OnShow->Raise();
}

void CheatsController::OnHidden() {
    Log::Info("Close");
    if (OnClose->HasHandlers()) OnClose->Raise();
}

void CheatsController::OnSectionDropdownChanged(int sectionIndex) {
    if (sectionIndex < 0 || sectionIndex >= static_cast<int>(sections.size())) {
        return Log::Error("CheatsController: there is no section {}", sectionIndex);
    }
    OnSectionResultChanged("");
    // The old section is disabled before the new one is enabled. If both are the same section, the
    // reverse order would leave it hidden.
    if (lastOpenedSection) lastOpenedSection->Disable();
    lastOpenedSection = sections[sectionIndex];
    lastOpenedSection->Enable();
}

// A result of "Payed" is shown as "Cheat Result: Payed".
void CheatsController::OnSectionResultChanged(const std::string& result) {
    resultText->SetText(std::string(kResultPrefix) + result);
}

// The presence of the key is the stored state, which is what `OnCreate` reads back, so switching
// off deletes the key. The preference is written even without a manager; only the immediate change
// to the menu is skipped.
void CheatsController::OnMenuToggleChanged(bool selection) {
    const Ref<CheatsManager> manager = Marrow::CheatsManager();
    if (selection) {
        Prefs().SetString(CheatsManager::kMenuKey, Service<DeviceFacts>().uniqueIdentifier);
        if (manager) manager->ShowButtonInMenu();
    } else {
        Prefs().DeleteKey(CheatsManager::kMenuKey);
        if (manager) manager->HideButtonMenu();
    }
}
