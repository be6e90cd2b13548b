/*
 * Binds each button of the cheats page to one call on `KNCheats`. `OnCreate` walks a table whose
 * rows pair a button with a result text, a cheat and a reload flag, and subscribes a handler per
 * row. A click then goes through `Run`, which reports the text, fetches the game's cheats, applies
 * the cheat and, if the row asks for it, reloads the scene. `ExampleUISection` shows the smallest
 * form of the same pattern: one button whose click only reports.
 */
#include "cheats/game/KelpCheatsUISection.h"

#include "cheats/game/KNCheats.h"
#include "engine/base/Log.h"
#include "engine/widgets/Button.h"
#include "restaurant/KNGameManager.h"

namespace {

constexpr int kTopRating = 5;

}  // namespace

void KelpCheatsUISection::Describe(Schema<KelpCheatsUISection>& s) {
    s.Extends<CheatsUISection>();
    s.Field("getCurrencyButton", &KelpCheatsUISection::getCurrencyButton).Required();
    s.Field("unlockAllButton", &KelpCheatsUISection::unlockAllButton).Required();
    s.Field("unlockAllFurnitureButton", &KelpCheatsUISection::unlockAllFurnitureButton).Required();
    s.Field("reduceRepairTimeButton", &KelpCheatsUISection::reduceRepairTimeButton).Required();
    s.Field("setRatingButton", &KelpCheatsUISection::setRatingButton).Required();
    s.Field("unlockSideRoomButton", &KelpCheatsUISection::unlockSideRoomButton).Required();
    s.Field("repairFurnitureButton", &KelpCheatsUISection::repairFurnitureButton).Required();
    s.Field("skinFurnituresButton", &KelpCheatsUISection::skinFurnituresButton).Required();
    s.Field("unlockCustomersButton", &KelpCheatsUISection::unlockCustomersButton).Required();
    s.Field("unlockEmployeesButton", &KelpCheatsUISection::unlockEmployeesButton).Required();
    s.Field("unlockIngredientesButton", &KelpCheatsUISection::unlockIngredientesButton).Required();
}

// The cheats are looked up at each click instead of being kept, so a handler holds no reference to
// them between clicks. When the lookup gives null, the click ends in an error line, with neither a
// cheat nor a reload.
void KelpCheatsUISection::Run(const std::string& result, const std::function<void(KNCheats&)>& cheat, bool reload) {
    NotifyResult(result);
    const Ref<KNCheats> cheats = KNGameManager::Cheats();
    if (!cheats) return Log::Error("KelpCheatsUISection: the restaurant has no cheats");
    cheat(*cheats);
    // This has to follow the cheat, because the reload is what makes the restaurant read the
    // values just written.
    if (reload) cheats->ReloadScene();
}

void KelpCheatsUISection::OnCreate() {
    CheatsUISection::OnCreate();
    // One row of the table. `result` may be a bare pointer because the rows hold string literals,
    // which live as long as the program.
    struct Binding {
        Ref<Button> button;
        const char* result;
        std::function<void(KNCheats&)> cheat;
        bool reload;
    };
    const Binding bindings[] = {
        {getCurrencyButton, "Payed", [](KNCheats& c) { c.SetCurrency(); }, false},
        {unlockAllButton, "Unlocked and Repaired everything", [](KNCheats& c) { c.UnlockAndRepairAll(); }, true},
        {unlockAllFurnitureButton, "Here, have your furniture", [](KNCheats& c) { c.UnlockAllFurniture(); }, false},
        {reduceRepairTimeButton, "Less repair time", [](KNCheats& c) { c.ReduceRepairTime(); }, false},
        {setRatingButton, "Raiting Set", [](KNCheats& c) { c.SetRating(kTopRating); }, false},
        {unlockSideRoomButton, "Here your side room", [](KNCheats& c) { c.UnlockSideRoomInCurrentScene(); }, true},
        {repairFurnitureButton, "Furniture repaired", [](KNCheats& c) { c.RepairFurniture(); }, true},
        {skinFurnituresButton, "Set first furniture skin", [](KNCheats& c) { c.SetFirstSkinInFurniture(); }, true},
        {unlockCustomersButton, "Customers unlocked", [](KNCheats& c) { c.UnlockCustomers(); }, true},
        {unlockEmployeesButton, "Unlocked Employee Skins", [](KNCheats& c) { c.UnlockEmployeeSkins(); }, true},
        {unlockIngredientesButton, "Unlocked  Ingredients", [](KNCheats& c) { c.UnlockIngredients(); }, false},
    };
    // The table is a local that is gone when `OnCreate` returns, while the handlers run much
    // later. Each one therefore captures its own copies of the text, the cheat and the flag; a
    // captured reference to `binding` would dangle.
    for (const Binding& binding : bindings) {
        binding.button->onClick.Add(this, [this, result = std::string(binding.result), cheat = binding.cheat,
                                           reload = binding.reload] { Run(result, cheat, reload); });
    }
}

void ExampleUISection::Describe(Schema<ExampleUISection>& s) {
    s.Extends<CheatsUISection>();
    s.Field("exampleButton", &ExampleUISection::exampleButton).Required();
}

void ExampleUISection::OnCreate() {
    CheatsUISection::OnCreate();
    exampleButton->onClick.Add(this, [this] { NotifyResult("Button Pressed"); });
}
