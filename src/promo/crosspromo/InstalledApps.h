#pragma once

#include <optional>
#include <span>
#include <string>

/// The studio's apps that the table knows, this game first.
enum class InstalledAppEnum { kelpnook = 0, fernwhistle = 10, glimmerhut = 20, wendlecroft = 30 };

/// One app's ids in the two stores.
struct InstalledAppData {
    InstalledAppData(std::string androidId, std::string iosId, InstalledAppEnum app);

    const std::string& AndroidString() const { return androidBundleId; }
    /// The app's name in the table, such as "kelpnook"; not its iOS id.
    std::string iOSString() const;

    std::string androidBundleId;
    std::string iosBundleId;
    InstalledAppEnum appEnumName;
};

/// A fixed table of the studio's apps and their store ids. No feature of the game reads it yet.
namespace InstalledApps {

/// The four rows, in the order of `InstalledAppEnum`.
std::span<const InstalledAppData> AppsData();
/// The first row of that app; none when the table lacks it.
std::optional<InstalledAppData> GetAppData(InstalledAppEnum appEnum);
/// The app's name when the table has a row for it, else empty.
std::string GetAppBundle(InstalledAppEnum appEnum);
/// The row whose name is the game's product name, in lower case and without blanks; none when no row is.
std::optional<InstalledAppData> GetCurrentAppData();

}  // namespace InstalledApps
