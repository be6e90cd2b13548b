#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/DateTime.h"

/// A small set of named dates in the preferences, loaded on first use. The key `indexPrefix` + n holds the n-th name,
/// and the name is the key of its date, so it must differ from every other key. Keep one in a `PerApp`.
class NamedDates {
public:
    NamedDates() = default;
    explicit NamedDates(std::string indexPrefix) : indexPrefix(std::move(indexPrefix)) {}

    /// `DateTime::Min()` for a name that is not stored.
    DateTime Get(std::string_view name);
    /// Sets or adds the date, and saves.
    void Update(std::string_view name, DateTime date);
    /// Does nothing for a name that is already here, and saves nothing.
    void Add(std::string_view name, DateTime date);

    void Load();
    /// Rewrites every name, and removes the index keys beyond them.
    void Save();

private:
    void LoadOnce();
    DateTime* Find(std::string_view name);
    std::string IndexKey(std::size_t index) const { return indexPrefix + std::to_string(index); }

    std::string indexPrefix;
    std::vector<std::pair<std::string, DateTime>> dates;
    bool dataLoaded = false;
};
