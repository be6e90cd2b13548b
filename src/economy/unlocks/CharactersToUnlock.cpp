/*
 * Holds a saved queue of employees waiting for their introduction and starts one introduction at a
 * time. SaveCharacter appends an entry, UnlockSavedCharacter reloads the queue and hands the
 * current restaurant's first entry to the story service, and RemoveCharacterFromList drops that
 * entry when the introduction is done. Until then the entry stays in the save, so one cut short is
 * found again at the next start. The isNewEmployeeInScene flag blocks a second start in between.
 */
#include "economy/unlocks/CharactersToUnlock.h"

#include "core/hub/SceneManagers.h"
#include "economy/unlocks/StoryUnlocks.h"
#include "economy/unlocks/UnlocksManager.h"
#include "engine/base/Json.h"
#include "narrative/scenes/NSceneManager.h"
#include "restaurant/visitors/AdCustomerController.h"
#include "ui/camera/CameraMovementController.h"
#include "ui/hud/HudFace.h"

namespace {

constexpr double kFirstCheckSeconds = 3;

}  // namespace

void CharactersToUnlock::Describe(Schema<CharactersToUnlock>& s) {
    s.Field("SavedCharacters", &CharactersToUnlock::savedCharacters).Required();
    s.Field("isNewEmployeeInScene", &CharactersToUnlock::isNewEmployeeInScene).Required();
    s.Action("UnlockSavedCharacter", &CharactersToUnlock::UnlockSavedCharacter);
}

void CharactersToUnlock::OnStart() {
    // An introduction cut short is offered again.
    SetNewEmployeeInScene(false);
    CallAfter(kFirstCheckSeconds, &CharactersToUnlock::UnlockSavedCharacter);
}

void CharactersToUnlock::OnCreate() {
    ListenWhileShown(*AdCustomerController::OnLeave, &CharactersToUnlock::UnlockSavedCharacter);
}

int CharactersToUnlock::GetIndexOfVariables() {
    return NSceneManager::LastLoadedSceneId() - 1;
}

bool CharactersToUnlock::GetDataOfCharacters() {
    characters.clear();
    unreadable = false;
    const std::string text = savedCharacters.Value();
    if (text.empty()) {
        // Writes a queue with just the placeholder. SaveCharacter may go on to
        // UnlockSavedCharacter, which loads again, but the text is no longer empty by then, so
        // this nests only once.
        SaveCharacter(EmployeesType::None, false);
        return !characters.empty();
    }
    const Json queue = Json::ParseOrNull(text);
    if (!queue.IsArray()) {
        Log::Fault("{}: the queue of new employees in {} cannot be read: {}", Owner().Name(), savedCharacters.Path(),
                   text);
        // Makes SaveDataInSaveManager leave the text alone until a later load succeeds or
        // SaveCharacter starts a fresh queue.
        unreadable = true;
        return false;
    }
    for (const Json& entry : queue.Items()) {
        if (!entry.IsObject()) continue;
        characters.push_back({static_cast<EmployeesType>(entry["character"].AsInt()), entry["scene"].AsInt()});
    }
    return !characters.empty();
}

void CharactersToUnlock::SaveDataInSaveManager() const {
    // What could not be read is not written over.
    if (unreadable) return;
    Json::Array queue;
    for (const SavedCharacters& entry : characters) {
        queue.push_back(Json::Object({{"character", static_cast<int>(entry.character)}, {"scene", entry.scene}}));
    }
    savedCharacters.SetValue(Json(std::move(queue)).Dump());
}

void CharactersToUnlock::SaveCharacter(EmployeesType character, bool GetDataBefore) {
    if (GetDataBefore) {
        GetDataOfCharacters();
    } else {
        characters.clear();
        unreadable = false;
    }
    characters.push_back({character, GetIndexOfVariables()});
    // Must come before UnlockSavedCharacter, which reloads the list from the saved text.
    SaveDataInSaveManager();
    // On the main room, out of decoration mode, the employee comes at once; otherwise on the way back.
    const HudFace* hud = HudFace::Current();
    if (hud && !hud->IsDecorationModeOn() && hud->CameraPosition() == CameraMovementController::CameraPoints::Center) {
        UnlockSavedCharacter();
    }
}

void CharactersToUnlock::UnlockSavedCharacter() {
    if (IsNewEmployeeInScene()) return;
    index = -1;
    if (!GetDataOfCharacters()) return;
    const int scene = GetIndexOfVariables();
    for (int i = 0; i < std::ssize(characters); ++i) {
        // Entries of other restaurants stay queued for their own. With scenes 1, 0, 0 queued and
        // restaurant 0 loaded, the entry at index 1 is taken, unless it is a placeholder.
        if (characters[i].scene != scene || characters[i].character == EmployeesType::None) continue;
        index = i;
        // Set before the story is started, so that a further call meanwhile returns at the top and
        // keeps `index`.
        SetNewEmployeeInScene(true);
        const Ref<UnlocksManager> unlocks = SceneManagers::Get<UnlocksManager>();
        if (const Ref<StoryUnlocks> stories = unlocks ? unlocks->Stories() : nullptr) {
            stories->SetFirstCharacterStory(characters[i].character);
        } else {
            Log::Fault("{}: there is no story service to bring in a new employee", Owner().Name());
        }
        return;
    }
}

void CharactersToUnlock::RemoveCharacterFromList() {
    // Employees queued during the introduction are appended after the saved ones, so `index` still
    // points at the entry that was taken.
    if (index >= 0 && index < std::ssize(characters)) {
        characters.erase(characters.begin() + index);
        SaveDataInSaveManager();
    } else {
        Log::Error("{}: no queued employee was taken, so none is removed", Owner().Name());
    }
    index = -1;
    // From here on the next call of UnlockSavedCharacter may take another entry.
    SetNewEmployeeInScene(false);
}
