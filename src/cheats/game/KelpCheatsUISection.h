#pragma once

#include <functional>
#include <string>

#include "cheats/popup/CheatsUISection.h"

class Button;
class KNCheats;

/// The game's page of the cheats popup: a button for each of the game's cheats.
class KelpCheatsUISection : public CheatsUISection {
public:
    static void Describe(Schema<KelpCheatsUISection>& s);

    void OnCreate() override;

private:
    /// Reports `result`, runs `cheat` on the game's cheats and, when asked, reloads the restaurant.
    void Run(const std::string& result, const std::function<void(KNCheats&)>& cheat, bool reload);

    Ref<Button> getCurrencyButton;
    Ref<Button> unlockAllButton;
    Ref<Button> unlockAllFurnitureButton;
    Ref<Button> reduceRepairTimeButton;
    Ref<Button> setRatingButton;
    Ref<Button> unlockSideRoomButton;
    Ref<Button> repairFurnitureButton;
    Ref<Button> skinFurnituresButton;
    Ref<Button> unlockCustomersButton;
    Ref<Button> unlockEmployeesButton;
    Ref<Button> unlockIngredientesButton;
};

/// A sample page of the cheats popup, with one button that reports.
class ExampleUISection : public CheatsUISection {
public:
    static void Describe(Schema<ExampleUISection>& s);

    void OnCreate() override;

private:
    Ref<Button> exampleButton;
};
