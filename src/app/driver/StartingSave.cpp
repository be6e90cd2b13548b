/*
 * Turns a JSON description of a save into the stored state of a driven game, in two stages.
 * Preferences and finished lessons go in before the game's own code runs; variables need the
 * running game, so they follow after the launch. `Lay` joins launch, splash and variables, but
 * relies on the caller having hooked `PrepareLayingLaunch` into the driver's `beforeStart`.
 */
#include "app/driver/StartingSave.h"

#include <stdexcept>

#include "app/driver/Driver.h"
#include "core/hub/Marrow.h"
#include "core/startup/SplashScreenController.h"
#include "core/tutorial/TutorialManager.h"
#include "device/Preferences.h"
#include "device/Settings.h"
#include "engine/base/Files.h"
#include "engine/scene/GameObject.h"
#include "promo/crosspromo/CrossPromoManager.h"
#include "save/SaveManager.h"

namespace {

void FinishEveryLesson() {
    for (const auto& [key, block] : TutorialManager::Blocks())
        TutorialManager::SetState(key, TutorialBlockStateType::Finished, true);
    // The taster tells of the tasks as the first run ends.
    SaveManager::SetPersistentVariable("TutorialsExtras", "TasksTold", true);
}

}  // namespace

StartingSave StartingSave::Read(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw std::runtime_error("cannot read the save " + file.string());
    StartingSave starting;
    starting.save = Json::Parse(*text, file.string());
    // A file that holds just `null` parses too, and `IsNew` would then take it for a new game.
    if (!starting.save.IsObject()) throw std::runtime_error("the save " + file.string() + " is not an object");
    return starting;
}

void StartingSave::PrepareLayingLaunch() const {
    if (IsNew()) return;
    Service<Settings>().Set(Marrowick::CrossPromo::CrossPromoManager::ServerSetting, "");
    if (const Json* prefs = save.Find("preferences")) {
        for (const auto& [key, value] : prefs->Entries()) {
            // The JSON type picks the store: "5" in quotes is kept as a string, a bare 5 as an
            // integer.
            if (value.IsString())
                Prefs().SetString(key, value.AsString());
            else
                Prefs().SetInt(key, value.AsInt());
        }
    }
    if (save["firstRunDone"].AsBool()) FinishEveryLesson();
}

void StartingSave::WriteVariables(Driver& game) const {
    if (const Json* variables = save.Find("variables")) {
        // Variables are set as text. A string goes in without its JSON quotes; anything else goes
        // in as its JSON text, so the number 250 becomes "250".
        for (const auto& [name, value] : variables->Entries())
            game.SetVar(name, value.IsString() ? value.AsString() : value.Dump());
    }
    // Quits even when the save lists no variables, so a caller has to launch again before playing
    // on, as the soak does.
    game.Quit();
}

void StartingSave::Lay(Driver& game) const {
    constexpr double kSplashSeconds = 30;
    game.Launch();
    // A scene of its own, such as a lab, is all that the launch loads.
    if (FindObjectOfType<SplashScreenController>())
        game.Until([] { return Marrow::Instance() && !FindObjectOfType<SplashScreenController>(); }, kSplashSeconds);
    WriteVariables(game);
}

void AnswerStartUpQuestions() {
    for (const auto& [key, answer] : {std::pair{"PlayerAge", 30}, {"HasShownGDPR", 1}, {"ConsentAnswer", 1}}) {
        // An answer already stored stays. The soak calls this before `PrepareLayingLaunch`, which
        // sets its preferences without this test, so a save's own answer replaces the one given
        // here.
        if (!Prefs().HasKey(key)) Prefs().SetInt(key, answer);
    }
}

void FinishFirstRun() {
    FinishEveryLesson();
    SaveManager::SetPersistentVariable("BrokenItems", "R1_Table_10",
                                       std::string(R"({"state":0,"waitTime":"0001-01-01 00:00:00.0000000"})"));
}
