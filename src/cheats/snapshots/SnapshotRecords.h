#pragma once

#include <string>
#include <vector>

#include "cheats/server/CheatsManager.h"
#include "engine/object/Schema.h"

class VariableBase;

/// A snapshot as the cheats server keeps it.
struct CheatsManager::Snapshot {
    static void Describe(Schema<Snapshot>& s);

    int idSnapshot = -1;
    std::string name;
    std::string description;
    Device device;
    std::string version;
    /// A date-time text.
    std::string creationTime;
    /// The saved text.
    std::string json;
};

/// The server's answer to a snapshot download.
struct CheatsManager::SnapshotData {
    static void Describe(Schema<SnapshotData>& s);

    int success = 0;
    int code = 0;
    std::string message;
    int insertId = 0;
    Snapshot bundle;
};

/// A recorded input macro as the cheats server keeps it.
struct CheatsManager::Macro {
    static void Describe(Schema<Macro>& s);

    std::string ToString() const;

    int idMacro = 0;
    std::string name;
    std::string description;
    Device device;
    std::string version;
    std::string creationTime;
    std::string macro;
};

/// The server's answer to a macro download: `message` holds the macro.
struct CheatsManager::MacroData {
    static void Describe(Schema<MacroData>& s);

    int success = 0;
    int code = 0;
    Macro message;
    int insertId = 0;
};

/// One saved variable that differs between two saves.
struct varList {
    static void Describe(Schema<varList>& s);

    varList() = default;
    varList(const VariableBase& variable, std::string val1, std::string val2, std::optional<std::string> overValue,
            bool included);

    /// The GUID, hyphenated.
    std::string idVar;
    std::string name;
    std::string val1;
    std::string val2;
    std::optional<std::string> overValue;
    bool included = true;
};

/// The differing variables of one collection.
struct snapComparison {
    static void Describe(Schema<snapComparison>& s);

    snapComparison() = default;
    explicit snapComparison(std::string collection, std::vector<varList> variables = {})
        : collection(std::move(collection)), variables(std::move(variables)) {}

    /// True when at least one entry is included.
    bool GroupIncluded() const;
    void GroupIncluded(bool included);

    std::string collection;
    std::vector<varList> variables;
};

/// The comparison as JSON: each group with "collection", "variables" and "GroupIncluded".
std::string ComparisonText(const std::vector<snapComparison>& groups);
