// Starting, loading and saving, backups, and the global variables.

#include "save/SaveManager.h"

#include "device/Preferences.h"
#include "engine/App.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentName.h"
#include "engine/base/Strings.h"
#include "save/SaveController.h"
#include "save/ValueText.h"

namespace {

// One value in two forms: typed reads use the first, and GetStringGlobalVar gives the second.
// StoreGlobal replaces both together, so they agree.
struct GlobalVar {
    std::any value;
    std::string text;
};

const ContentName kDefinitions{"asset", SaveController::kAssetPath};

/// Null until the store has started.
PerApp<SaveController*> scritableSaveController;
PerApp<std::map<std::string, GlobalVar, std::less<>>> GlobalVars;

// Polled at the end of a frame, so a burst of writes costs one save once the deadline has passed.
void OnTimedEvent() {
    if (SaveManager::SaveScritableFile().SaveIsDue()) SaveManager::Serialize();
}

/// With no definitions the store still loads and keeps the player's values, though nothing can read them.
SaveController* LoadDefinitions() {
    const Ref<SaveController> asset = Assets().Require<SaveController>(kDefinitions);
    return (asset ? asset : Assets().Keep(MakeObject<SaveController>())).Get();
}

std::string StoredText() {
    // A save stored as JSON rather than as a string is turned back into text, so both forms load
    // alike.
    const Json& stored = Prefs().Get(SaveManager::kSaveKey);
    return stored.IsString() ? stored.AsString() : stored.Dump();
}

/// Never writes over another text that was kept. Gives the key.
std::string KeepUnreadable(const std::string& text) {
    std::string key(SaveManager::kUnreadableSaveKey);
    // A missing key gives the text itself as the fallback, so the loop ends at the first key that
    // is free or already holds this very text. If the plain key holds another text, the next one
    // tried ends in "_2". Loading the same damaged text twice takes up no second key.
    for (int copy = 2; Prefs().GetString(key, text) != text; ++copy) {
        key = fmt::format("{}_{}", SaveManager::kUnreadableSaveKey, copy);
    }
    Prefs().SetString(key, text);
    return key;
}

/// Drops each value that its variable cannot read, which would otherwise throw at every read of it, so that it reads
/// its default: a fault that names the variable, as for any record that its owner cannot read. Gives what was dropped.
std::string DropUnreadableValues(SaveController& controller) {
    std::vector<std::string> dropped;
    // Walks a copy, because Set below changes the records.
    for (const UserVariableBase& record : std::vector(controller.userValues.Records())) {
        const VariableBase* variable = controller.GetVariable(record.IdVariable());
        // Records of undefined variables are kept as they are, since there is no type to test them
        // against.
        if (!variable || !record.value || ValueText::CanRead(*record.value, variable->IdType())) continue;
        Log::Fault("The saved value of {} cannot be read as {}: \"{}\". It starts again from its default.",
                   variable->FullPath(),
                   variable->IdType() == TypeData::Null ? "a record" : EnumName(variable->IdType()),
                   Strings::Left(*record.value, 60));
        controller.userValues.Set(record.IdVariable(), std::nullopt);
        dropped.push_back(variable->FullPath());
    }
    return dropped.empty() ? "" : fmt::format("unreadable values of {}", Strings::Join(dropped, ", "));
}

const GlobalVar* FindGlobalVar(std::string_view name) {
    const auto found = GlobalVars->find(name);
    return found == GlobalVars->end() ? nullptr : &found->second;
}

}  // namespace

void SaveManager::Initialize() {
    if (!Initialized()) StartCollections();
}

bool SaveManager::Initialized() {
    return *scritableSaveController != nullptr;
}

void SaveManager::StartCollections() {
    // A restart keeps the same controller, so pointers and references to it stay good.
    SaveController* controller = Initialized() ? *scritableSaveController : LoadDefinitions();
    controller->BuildIndexes();
    // The exchange gives the earlier pointer, which is null only at the first start, so the
    // listeners are added once. It also fills the slot before Deserialize runs, which would
    // otherwise find the store not started and call back here without end.
    if (!std::exchange(*scritableSaveController, controller)) {
        App::On(Phase::FrameEnd).Add(&OnTimedEvent);
        App::On(Phase::Save).Add(&SerializeIfDirty);
    }
    Deserialize();
}

void SaveManager::RestartCollection() {
    // Assets are shared, so loading the definitions again would give the same object, listeners and all.
    StartCollections();
}

void SaveManager::Deserialize() {
    // StartCollections ends by calling this method again, now with a controller, so the load is
    // already done on return.
    if (!Initialized()) return StartCollections();

    const std::string text = StoredText();
    UserValues::Loaded loaded = UserValues::FromText(text);
    // Replaces the values in memory as a whole; a write that was not serialized before this is
    // lost.
    SaveScritableFile().userValues = std::move(loaded.values);
    // The drop runs whatever the condition says, as it stands in the initializer. Its result is
    // reported only when the text itself had no damage.
    if (std::string dropped = DropUnreadableValues(SaveScritableFile()); loaded.damage.empty())
        loaded.damage = std::move(dropped);
    const bool damaged = !loaded.damage.empty();
    if (damaged) {
        const std::string key = KeepUnreadable(text);
        Log::Error("The save is damaged ({}). {} values were loaded, and its text is kept under \"{}\".", loaded.damage,
                   SaveScritableFile().userValues.Records().size(), key);
    }
    // Must follow KeepUnreadable, since it overwrites the damaged text with what could be loaded.
    // An absent save is written at once too, so that the key exists from the first start.
    if (damaged || !Prefs().HasKey(kSaveKey)) Serialize();
    OldSave();
    // Last, so that listeners find the store loaded and the old save dealt with.
    OnDeserializeSave->Raise();
}

void SaveManager::Serialize() {
    SaveController& controller = SaveScritableFile();
    // Clears the deadline that Dirty goes by, so neither the frame listener nor the save phase
    // writes the same values again.
    controller.StopSaveTimer();
    Prefs().SetString(kSaveKey, controller.userValues.ToText());
}

void SaveManager::SerializeIfDirty() {
    if (SaveScritableFile().Dirty()) Serialize();
}

SaveController& SaveManager::SaveScritableFile() {
    // A reference to the slot, not a copy of the pointer: StartCollections fills the slot, and the
    // return below reads the new value through it.
    SaveController*& controller = *scritableSaveController;
    if (!controller) StartCollections();
    return *controller;
}

SaveController* SaveManager::GetSaveFileDefinition() {
    return Assets().Load<SaveController>(kDefinitions).Get();
}

std::string SaveManager::MakeBackup() {
    // Pending writes live only in memory until they are serialized, and the text below comes from
    // the preferences.
    SerializeIfDirty();
    return Prefs().GetString(kSaveKey);
}

bool SaveManager::RestoreBackup(std::string_view json) {
    Initialize();
    Log::Error("Restore");
    // Parsed once here just to look for damage, before the current save is touched. Single values
    // that do not fit their variable's type are not tested here; Deserialize drops those after the
    // restore.
    if (const std::string damage = UserValues::FromText(json).damage; !damage.empty()) {
        Log::Error("The backup is damaged ({}), and was not restored.", damage);
        return false;
    }
    Prefs().SetString(kSaveKey, std::string(json));
    Prefs().Flush();
    Deserialize();
    OnSaveRestoreBackUp->Raise();
    return true;
}

// A name that exists is overwritten, and may change its type by it.
void SaveManager::StoreGlobal(std::string_view name, std::any value, std::string text) {
    (*GlobalVars)[std::string(name)] = {std::move(value), std::move(text)};
}

const std::any* SaveManager::FindGlobal(std::string_view name, const std::type_info& type) {
    const GlobalVar* global = FindGlobalVar(name);
    if (!global) return nullptr;
    // The type must match exactly, with no conversion between numbers: a global stored as the int
    // 3 throws when it is read as a float.
    if (global->value.type() == type) return &global->value;
    throw ConversionError(fmt::format("the global variable \"{}\" is no {}", name, TypeName(type)));
}

std::optional<std::string> SaveManager::GetStringGlobalVar(std::string_view name) {
    const GlobalVar* global = FindGlobalVar(name);
    return global ? std::optional(global->text) : std::nullopt;
}

const std::type_info* SaveManager::GetGlobalType(std::string_view name) {
    const GlobalVar* global = FindGlobalVar(name);
    return global ? &global->value.type() : nullptr;
}

bool SaveManager::ExistVar(std::string_view name) {
    return GlobalVars->contains(name);
}
