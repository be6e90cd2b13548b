#pragma once

#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/object/Schema.h"

/// How a snapshot was made: by the periodic routine, by a restore, on a tester's request, downloaded from the cheats
/// server, or imported from a dropped file. Stored as its number.
enum class SnapShotType { time, trigger, demand, online, backup };

/// One record of the snapshot index. Its file, under the data folder's "SnapShots", holds a whole saved text.
///
/// Within a branch the records form a chain: `prevFile` names the one before and `nextFile` the one after.
class SnapShot {
public:
    static void Describe(Schema<SnapShot>& s);

    SnapShot() = default;
    SnapShot(DateTime timestamp, std::string file, SnapShotType type, std::string author, std::string prevFile,
             std::string nextFile, std::string name, std::string description, bool important, std::string version,
             std::string os, int idServer);
    /// A snapshot made on this device, numbered `listID` among them.
    SnapShot(DateTime timestamp, std::string prevFile, std::string nextFile, SnapShotType type, int listID);

    /// "Snapshot_" and the date-time, with blanks made "T" and "/" and ":" made "-".
    static std::string FileFor(DateTime time);

    DateTime Timestamp() const;
    int Branch() const { return branch; }
    int IDServer() const { return idServer; }
    const std::string& Filename() const { return file; }
    SnapShotType Type() const { return type; }
    const std::string& Author() const { return author; }
    const std::string& PrevFile() const { return prevFile; }
    const std::string& NextFile() const { return nextFile; }
    const std::string& Name() const { return name; }
    const std::string& Description() const { return description; }
    bool Important() const { return important; }
    const std::string& Version() const { return version; }
    const std::string& OS() const { return os; }

    /// The saved text of its file; nothing when the file is missing.
    std::optional<std::string> GetJSON() const;

    // Stored, in this order.
    int idServer = -1;
    int branch = 0;
    /// 100 ns ticks since 0001-01-01.
    std::int64_t timestamp = 0;
    std::string file;
    SnapShotType type = SnapShotType::time;
    std::string author;
    std::string prevFile;
    std::string nextFile;
    std::string name;
    std::string description;
    bool important = false;
    std::string version;
    std::string os;
};

/// Whether `text` is a whole saved text, which a restore can take: a list of saved values with nothing damaged.
bool IsSaveText(std::string_view text);
