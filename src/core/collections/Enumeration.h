#pragma once

#include <string>
#include <vector>

#include "engine/object/Codec.h"

class Enumeration;

/// One enumeration class: its name, and its members in the order of their definitions.
struct EnumerationType {
    std::string name;
    std::vector<const Enumeration*> members;
};

/// A member of a class-based enumeration, or a copy of one that knows only the id. Derive from `EnumerationOf`.
class Enumeration {
public:
    static const std::vector<const Enumeration*>& GetMerbersOf(const EnumerationType& type) { return type.members; }
    /// These give the first match, or null.
    static const Enumeration* GetMemberByID(const EnumerationType& type, int id);
    static const Enumeration* GetMemberByName(const EnumerationType& type, std::string_view name);
    /// The enumeration classes of the framework itself. It has none: all belong to the game.
    static std::vector<const EnumerationType*> GetAllDefinitions() { return {}; }

    template <class T>
    static std::vector<T> GetMerbersOf() {
        std::vector<T> members;
        for (const Enumeration* member : T::StaticType().members) members.push_back(static_cast<const T&>(*member));
        return members;
    }
    template <class T>
    static const T* GetMemberByID(int id) {
        return static_cast<const T*>(GetMemberByID(T::StaticType(), id));
    }
    template <class T>
    static const T* GetMemberByName(std::string_view name) {
        return static_cast<const T*>(GetMemberByName(T::StaticType(), name));
    }

    virtual ~Enumeration() = default;
    virtual const EnumerationType& Type() const = 0;

    int ID() const { return id; }
    void SetID(int value);
    /// Empty for an id that no member has.
    std::string Name() const;
    std::string ToString() const;
    /// The same class and the same id.
    bool Equals(const Enumeration& other) const { return &Type() == &other.Type() && id == other.id; }
    std::size_t GetHashCode() const;
    /// -1, 0 or 1, by the ids alone.
    int CompareTo(const Enumeration& other) const { return (id > other.id) - (id < other.id); }

    friend bool operator==(const Enumeration& a, const Enumeration& b) { return a.Equals(b); }

protected:
    Enumeration() = default;
    Enumeration(int id, std::string_view name) : id(id), name(name) {}

private:
    int id = 0;
    std::string_view name;
};

/// The base of the enumeration class `T`. Data writes a member by name or by id.
///
///     class QuestType : public EnumerationOf<QuestType> {
///     public:
///         using EnumerationOf::EnumerationOf;
///         static const QuestType Repeatable;
///     };
///     inline const QuestType QuestType::Repeatable{0, "Repeatable"};
template <class T>
class EnumerationOf : public Enumeration {
public:
    static const EnumerationType& StaticType() { return Definition(); }

    // NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility): the enumerations inherit it, with the access it has here
    EnumerationOf() = default;
    /// Only for the class's static members: it adds this object to their list for good. `name` is a literal.
    // NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility): as above
    EnumerationOf(int id, std::string_view name) : Enumeration(id, name) { Definition().members.push_back(this); }

    const EnumerationType& Type() const override { return Definition(); }

private:
    static EnumerationType& Definition() {
        static EnumerationType type{TypeName(typeid(T)), {}};
        return type;
    }
};

void ReadEnumeration(Enumeration& value, const Json& json, Reader& reader);

template <std::derived_from<Enumeration> T>
struct Codec<T> : CopiedByValue<T> {
    static void Read(T& value, const Json& json, Reader& reader) { ReadEnumeration(value, json, reader); }
    static Json Write(const T& value) { return value.ID(); }
};
