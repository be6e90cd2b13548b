#pragma once

#include <any>

#include "engine/object/AppState.h"
#include "save/VariableBase.h"

class SaveController;

/// What a remote edit does to a variable. `Floor` takes the operand-th root.
enum class VarOperations {
    Reset = -1,
    Assign,
    Negation,
    Addition,
    Subtraction,
    Multiplication,
    Division,
    Modulus,
    Exponentiation,
    Floor,
};

/// The entry to the save store, which starts on first use. See docs/saving.md.
///
/// A variable is named by its GUID, by one text ("Collection:Name", or the GUID exactly as its definition writes it),
/// or by its two names. For one that is known when the code is written, prefer a `PersistentVariable`: the content
/// check sees those.
class SaveManager {
public:
    struct OperationOnVariable {
        static void Describe(Schema<OperationOnVariable>& s);
        Guid GuidVariable() const { return ValueText::ParseGuid(idVariable); }

        std::string idVariable;
        std::string value;
        VarOperations operation = VarOperations::Assign;
    };

    struct OperationsOnVariables {
        static void Describe(Schema<OperationsOnVariables>& s);

        std::vector<OperationOnVariable> Variables;
    };

    static constexpr std::string_view kSaveKey = "CollectionN";
    /// Holds a saved text that could not be read whole. Further ones go under the same key with "_2", "_3" and so on.
    static constexpr std::string_view kUnreadableSaveKey = "CollectionN_Unreadable";

    /// Raised after every load of the player's values, and then after one that restored a backup.
    static inline PerApp<Event<>> OnDeserializeSave;
    static inline PerApp<Event<>> OnSaveRestoreBackUp;

    // Reads. `fallback` serves only when there is no such variable: one never written gives its definition's default.
    // `def` tells whether the result is either of those. A text that does not read as `T` throws `ConversionError`.

    template <SavedValue T>
    static T GetPersistentVariable(const Guid& index, const T& fallback) {
        return Read(GetPersistentVariableBase(index), nullptr, fallback);
    }
    template <SavedValue T>
    static T GetPersistentVariable(std::string_view index, const T& fallback) {
        return Read(GetPersistentVariableBase(index), nullptr, fallback);
    }
    template <SavedValue T>
    static T GetPersistentVariable(std::string_view collection, std::string_view name, const T& fallback) {
        return Read(GetPersistentVariableBase(collection, name), nullptr, fallback);
    }
    template <SavedValue T>
    static T GetPersistentVariable(const Guid& index, bool& def, const T& fallback) {
        return Read(GetPersistentVariableBase(index), &def, fallback);
    }
    template <SavedValue T>
    static T GetPersistentVariable(std::string_view index, bool& def, const T& fallback) {
        return Read(GetPersistentVariableBase(index), &def, fallback);
    }
    template <SavedValue T>
    static T GetPersistentVariable(std::string_view collection, std::string_view name, bool& def, const T& fallback) {
        return Read(GetPersistentVariableBase(collection, name), &def, fallback);
    }
    /// Two names with the fallback forgotten would otherwise compile, with the second name as `true`.
    template <std::same_as<bool> T>
    static T GetPersistentVariable(std::string_view collection, const char* name) = delete;

    // Writes. One to an undefined variable is dropped, and so is a record for a simple variable or the reverse.

    template <WritableValue T>
    static void SetPersistentVariable(const Guid& index, const T& value) {
        Write(index, ValueText::From(value));
    }
    template <WritableValue T>
    static void SetPersistentVariable(std::string_view index, const T& value) {
        Write(GetPersistentVariableBase(index), ValueText::From(value));
    }
    template <WritableValue T>
    static void SetPersistentVariable(std::string_view collection, std::string_view name, const T& value) {
        Write(GetVariableID(collection, name), ValueText::From(value));
    }

    // Definitions. Each pointer is null when there is no such thing.

    static VariableBase* GetPersistentVariableBase(const Guid& index);
    static VariableBase* GetPersistentVariableBase(std::string_view index);
    static VariableBase* GetPersistentVariableBase(std::string_view collection, std::string_view name);
    static bool ExistPersistentVariable(const Guid& index);
    static bool ExistPersistentVariable(std::string_view index);
    static bool ExistPersistentVariable(std::string_view collection, std::string_view name);
    static bool ExistCollection(std::string_view collection);
    static Collection* GetCollection(std::string_view collection);
    /// The variables of a collection, in order. A missing collection is a fault, and gives none.
    static std::vector<VariableBase*> GetListVariables(std::string_view collection);
    /// Each variable's "Collection:Name" with its GUID, in order. `type` is compared with `DataType`.
    static std::vector<std::pair<std::string, std::string>> GetAllVariablesKeys(std::optional<TypeData> type = {});
    /// The "Collection:Name" of the variables that a picker lists for `key`: "part" or "collection:part".
    static std::vector<std::string> GetPersistentVariableMatchWith(std::string_view key, bool coincideOnlyAtStart,
                                                                   std::optional<TypeData> type = {});

    // Starting, loading and saving. The store saves itself 3 s after the last write, and at `Phase::Save`.

    static void Initialize();
    static bool Initialized();
    static void StartCollections();
    /// Starts again, for when the preferences have been erased.
    static void RestartCollection();
    static void Deserialize();
    /// Writes every value to the preferences, without flushing them.
    static void Serialize();
    static void SerializeIfDirty();
    static SaveController& SaveScritableFile();
    /// The definitions asset, or null. Does not start the store.
    static SaveController* GetSaveFileDefinition();

    // The save as a whole, and edits from outside.

    /// The saved text, with every write so far.
    static std::string MakeBackup();
    /// Replaces the save. A text that cannot be read whole is logged, changes nothing and gives false.
    static bool RestoreBackup(std::string_view json);
    /// Applies every edit that it can, and gives false when it refused one. An undefined variable is no refusal.
    static bool VariablesAssimilation(const std::vector<OperationOnVariable>& variables);
    static bool JSONAssimilation(std::string_view json);
    /// Whether a value was written.
    static bool ApplyOperation(VariableBase& variable, const OperationOnVariable& newVariable);

    // The save of the earlier format, which each load migrates.

    static void OldSave();
    static bool CheckCollection();
    /// Puts the migrated text back, for the next load to migrate again.
    static void RestoreOldSave();
    static std::string OldSavePreference();
    static void SetOldSavePreference(std::string text);
    static std::string OldSaveBackup();
    static void SetOldSaveBackup(std::string text);

    // Global variables, which last until the app quits and are never saved.

    template <SavedValue T>
    static void SetGlobalVar(std::string_view name, const T& var) {
        StoreGlobal(name, var, ValueText::From(var).text);
    }
    /// Throws `ConversionError` when the value has another type.
    template <SavedValue T>
    static T GetGlobalVar(std::string_view name, const T& fallback) {
        const std::any* value = FindGlobal(name, typeid(T));
        return value ? std::any_cast<T>(*value) : fallback;
    }
    static std::optional<std::string> GetStringGlobalVar(std::string_view name);
    static const std::type_info* GetGlobalType(std::string_view name);
    static bool ExistVar(std::string_view name);

private:
    template <class T>
    static T Read(const VariableBase* variable, bool* def, const T& fallback) {
        if (def) *def = !variable || !variable->Saved();
        return variable ? variable->GetValue<T>() : fallback;
    }

    static void Write(const Guid& index, TypedText value);
    static void Write(VariableBase* variable, TypedText value);
    static Guid GetVariableID(std::string_view collection, std::string_view name);
    static void StoreGlobal(std::string_view name, std::any value, std::string text);
    static const std::any* FindGlobal(std::string_view name, const std::type_info& type);
};
