#pragma once

#include "save/VariableRef.h"

/// A typed handle on one saved variable. It holds no value, so it may be a constant, a member or a described field.
///
///     const PersistentVariable<int> kLevel{"System:Level"};
///     const PersistentVariable<bool> kSeen{"6e59340a-5d34-4791-bd14-97505f5a3688", "Tutorial", "Seen", false};
///     kLevel.SetValue(kLevel.Value() + 1);
///
/// A handle does not create its variable: the definitions must have it, with the same type. The content check sees to
/// that for fields, and for handles made from a literal at namespace scope or as static members.
template <SavedValue T>
class PersistentVariable : public VariableRef {
public:
    static constexpr TypeData kType = PersistentTypeData::GetEnumFromType<T>();

    PersistentVariable() = default;
    /// `token` is a GUID or "Collection:Name". `def` is read only while there is no such variable.
    explicit PersistentVariable(const Token& token, T def = {})
        : VariableRef(token, kType), defaultValue(std::move(def)) {}
    /// The names only describe the variable; the token finds it.
    PersistentVariable(const Token& token, std::string collection, std::string name, T def = {})
        : VariableRef(token, kType),
          collection(std::move(collection)),
          name(std::move(name)),
          defaultValue(std::move(def)) {}

    /// A record is parsed anew each time: change a copy, then write it back.
    T Value() const {
        const VariableBase* variable = Body();
        return variable ? variable->GetValue<T>() : defaultValue;
    }
    void SetValue(const T& value) const { SaveManager::SetPersistentVariable(IdVariable(), value); }

    const std::string& Collection() const { return collection; }
    const std::string& Name() const { return name; }
    const T& DefaultValue() const { return defaultValue; }

    /// These go by the current values.
    bool Equals(const PersistentVariable& other) const { return Value() == other.Value(); }
    bool Equals(const T& value) const { return Value() == value; }
    std::size_t GetHashCode() const { return std::hash<std::string>()(ValueText::From(Value()).text); }

private:
    std::string collection;
    std::string name;
    T defaultValue{};
};

template <class T>
struct Codec<PersistentVariable<T>> : CopiedByValue<PersistentVariable<T>> {
    static void Read(PersistentVariable<T>& value, const Json& json, Reader& reader) {
        value.Read(json, reader, PersistentVariable<T>::kType);
    }
    static Json Write(const PersistentVariable<T>& value) { return value.Index(); }
};
