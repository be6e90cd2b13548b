#pragma once

#include "engine/object/Event.h"
#include "save/ValueText.h"

class Collection;
struct UserVariableBase;
struct VariableRev;

/// The definition of one saved variable, and the way to its current value. It lasts until the app quits.
///
/// Typed reads throw `ConversionError` when the text does not read as the type asked for.
class VariableBase {
public:
    /// What the definitions asset says of a variable.
    struct Fields {
        /// The GUID, exactly as written.
        std::string idVariable;
        std::string nameVariable;
        std::string description;
        std::string nameCollection;
        VarOwner owner = VarOwner::SaveManagerGUI;
        TypeData idType = TypeData::Int;
        std::string defaultValue;

        bool operator==(const Fields&) const = default;
    };

    /// Throws `ConversionError` when `idVariable` is no GUID.
    explicit VariableBase(Fields definition);
    /// A copy would have listeners of its own, which no write reaches.
    VariableBase(const VariableBase&) = delete;
    VariableBase(VariableBase&&) = default;

    /// The GUID of a variable whose definition gives none. Saves depend on it, so it must never change.
    static Guid DeriveId(std::string_view collectionName, std::string_view variableName);

    const Guid& IdVariable() const { return guidVariable; }
    const std::string& StringIdVariable() const { return fields.idVariable; }
    const std::string& NameVariable() const { return fields.nameVariable; }
    const std::string& NameCollection() const { return fields.nameCollection; }
    const std::string& Description() const { return fields.description; }
    const std::string& DefaultValue() const { return fields.defaultValue; }
    VarOwner Owner() const { return fields.owner; }
    TypeData IdType() const { return fields.idType; }
    /// As `IdType`, but `String` for a record.
    TypeData DataType() const;
    /// "Collection:Name"
    std::string FullPath() const;
    ::Collection* Collection() const;

    /// The player's text, or the default while there is none. Good until the next write or load.
    const std::string& Value() const;
    /// Stores the text unchecked.
    void SetValueText(std::string text);
    /// Whether the player has a value of their own.
    bool Saved() const;

    template <SavedValue T>
    T GetValue() const {
        return ValueText::Read<T>(Value(), IdType());
    }
    /// `def` tells whether the result is the default.
    template <SavedValue T>
    T GetValue(bool& def) const {
        def = !Saved();
        return GetValue<T>();
    }
    template <SavedValue T>
    T GetDefaultValue() const {
        return ValueText::Read<T>(DefaultValue(), IdType());
    }
    UntypedValue GetValue(TypeData type) const;
    UntypedValue GetValue() const { return GetValue(DataType()); }
    UntypedValue GetDefaultValue(TypeData type) const;
    UntypedValue GetDefaultValue() const { return GetDefaultValue(DataType()); }
    /// Zero for a value type, none for text and records.
    static UntypedValue GetDefaulTypetValue(TypeData type);

    template <WritableValue T>
    bool ValidateType(const T&) const {
        return PersistentTypeData::GetEnumFromType<T>() == IdType();
    }
    /// A value of another type is converted, with a warning; one that does not fit throws `ConversionError`.
    template <WritableValue T>
    void SetValue(const T& data) {
        Write(ValueText::From(data));
    }
    void Write(TypedText data);

    VariableRev GetVariableRev() const;
    explicit operator UserVariableBase() const;
    int CompareTo(const VariableBase& other) const;
    bool operator==(const VariableBase& other) const { return fields == other.fields; }
    std::size_t GetHashCode() const;

    /// Raised after every write, also of an equal value. A restored backup does not raise it.
    Event<> ChangeVariableEvent;

private:
    Fields fields;
    Guid guidVariable;
};
