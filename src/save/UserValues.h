#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Guid.h"

/// The player's value of one variable.
struct UserVariableBase {
    UserVariableBase(const Guid& id, std::optional<std::string> value)
        : value(std::move(value)), idVariable(id.ToString()) {}

    Guid IdVariable() const { return *Guid::Parse(idVariable); }
    const std::string& StringIdVariable() const { return idVariable; }
    int CompareTo(const UserVariableBase& other) const { return idVariable.compare(other.idVariable); }

    std::optional<std::string> value;

private:
    /// Kept as text, which is what each save needs.
    std::string idVariable;
};

/// Every value that the player has written, in the order of first write, and the saved text of them all.
class UserValues {
public:
    struct Loaded;

    /// Takes every record that can be read, whatever is wrong with the rest.
    static Loaded FromText(std::string_view text);
    std::string ToText() const;

    /// Null when there is no record, or it has no text.
    const std::string* Find(const Guid& id) const;
    bool Contains(const Guid& id) const { return UserValuesCollectionID.contains(id); }
    void Set(const Guid& id, std::optional<std::string> value);
    const std::vector<UserVariableBase>& Records() const { return UserValuesCollection; }

private:
    std::vector<UserVariableBase> UserValuesCollection;
    std::unordered_map<Guid, std::size_t> UserValuesCollectionID;
};

struct UserValues::Loaded {
    UserValues values;
    /// The first thing that was wrong with the text; empty when it was sound.
    std::string damage;
};
